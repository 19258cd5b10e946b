#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace engine {

class Clock;
class SceneObject;
class World;
struct DrawContext;

/// One piece of behaviour or data on a scene object. Override the callbacks that you need; `World` says in
/// which order they come. `Object()` and what builds on it are available from `OnCreate` on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *object; }
    World& GetWorld() const;
    Clock& GetClock() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool IsLive() const;

    /// Runs the task's first step now. It ends early when the object is deactivated or destroyed, and is
    /// never begun on an inactive one.
    TaskHandle StartTask(Task task);
    void StopAllTasks();
    /// Calls `action` after `seconds` of scaled time, unless the object is destroyed first.
    void Invoke(std::function<void()> action, float seconds);

    /// Once, when the whole template or scene has been built, whether or not the object is active.
    virtual void OnCreate() {}
    /// Each time that the component becomes live.
    virtual void OnEnable() {}
    /// Once, before its first frame or physics step.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnOverlap(SceneObject& /*other*/) {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnPause(bool /*paused*/) {}
    /// May change `context`, which then holds for the later components and the children of the object.
    virtual void OnDraw(DrawContext& /*context*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool started = false;
};

}  // namespace engine
