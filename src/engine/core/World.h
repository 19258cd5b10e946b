#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Physics.h"
#include "engine/tasks/Mailbox.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

class Camera;
class EventSystem;
class Painter;

/// The scene and its frame. It has no window and no time of its own: the caller feeds `pointer`, calls
/// `Advance`, and draws if it wants to. `audioOutput`, when given, must outlive the world.
class World {
public:
    explicit World(std::uint32_t seed = 0, AudioOutput* audioOutput = nullptr);
    ~World();

    Clock clock;
    Random random;
    /// For looks alone, so that a change of effects never changes what a seed plays like.
    Random cosmeticRandom;
    Pointer pointer;
    Mailbox mailbox;
    Scheduler scheduler{*this};
    Physics physics;
    AudioOutput* const audio;
    Ref<Camera> camera;
    Ref<EventSystem> eventSystem;

    SceneObject& Root() { return root; }

    /// Builds `scene` on the root. Every creation callback runs, then every enable, then every start.
    void Load(const Template& scene);
    /// Creation and enable callbacks run inside the call; start waits for the next frame.
    SceneObject& Instantiate(const Template& blueprint, Vec3 worldPosition = Vec3(0), float rotation = 0,
                             SceneObject* parent = nullptr);
    /// The active objects with a tag, in scene order.
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

    /// One frame: completions, starts, physics steps and their overlaps, the pointer, per-frame callbacks,
    /// tasks, late callbacks, destruction.
    void Advance(float realSeconds);
    void Draw(Painter& painter);

    /// Freezes and silences the game, as a phone does behind another app, until as many `Resume` calls
    /// have come. Completions still arrive, and objects marked to keep running do.
    void Suspend();
    void Resume();
    bool IsSuspended() const { return suspensions > 0; }
    int Suspensions() const { return suspensions; }
    bool MayRun(const SceneObject& object) const { return !IsSuspended() || object.RunsWhileSuspended(); }

private:
    friend class SceneObject;

    void Adopt(Component& component);
    void Build(const Template& blueprint, SceneObject& object);
    void Wake(const std::vector<Component*>& fresh);
    void StartPending();
    void StepPhysics();
    void Broadcast(void (Component::*callback)());
    void AnnouncePause(bool paused);
    void RemoveDoomed();

    PointerRouter router{*this};
    /// Every created component, oldest first.
    std::vector<Component*> components;
    /// Collects the components of the template being built, if one is.
    std::vector<Component*>* underConstruction = nullptr;
    int suspensions = 0;
    bool hasDoomed = false;
    SceneObject root{*this, nullptr, "Root"};
};

}  // namespace engine
