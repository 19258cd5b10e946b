#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"
#include "engine/core/Transform.h"

namespace engine {

/// Dresses a fresh, empty object. No callback runs until it has returned.
using Template = std::function<void(SceneObject&)>;

/// A node of the scene: a transform, components and children. Its parent owns it; hold it through a `Ref`.
class SceneObject : public Referable {
public:
    SceneObject(World& owner, SceneObject* parentObject, std::string objectName);

    std::string name;
    std::string tag;
    Transform transform;
    /// Orders the drawing of the world, higher in front. It adds to the parent's; equals go in scene order.
    int layer = 0;

    World& GetWorld() const { return world; }
    SceneObject* Parent() const { return parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
    SceneObject& AddChild(std::string childName, Vec2 localPosition = Vec2(0));

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of a kind on this object, or an empty reference.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// Every component of a kind on this object and its active descendants, in drawing order.
    template <class T>
    std::vector<T*> GetAllBelow() {
        std::vector<T*> found;
        VisitActive([&](SceneObject& object) {
            for (const auto& component : object.components) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
            }
        });
        return found;
    }

    /// Visits this object and its descendants, parents first, leaving out inactive branches.
    void VisitActive(const std::function<void(SceneObject&)>& visit);

    /// Calls `callback` with each live component of this object.
    template <class Callback>
    void Notify(Callback callback) {
        // By index, since a callback may add components.
        for (size_t index = 0; index < components.size(); ++index) {
            if (components[index]->IsLive()) Guarded([&] { callback(*components[index]); });
        }
    }

    /// The object's own flag, whatever its parents'.
    bool IsActiveSelf() const { return activeSelf; }
    /// Its own flag and those of all its parents.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// Lets this object and its descendants run on while the world is suspended.
    void KeepRunningWhileSuspended();
    bool RunsWhileSuspended() const { return runsWhileSuspended; }

    Affine WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 worldPosition);

    /// Takes effect at the end of the frame. Asking twice is harmless.
    void Destroy();
    bool IsDoomed() const { return doomed; }

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void InheritActive(std::vector<Component*>& woken);

    World& world;
    SceneObject* parent;
    bool activeSelf = true;
    bool active;
    bool runsWhileSuspended;
    bool doomed = false;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

}  // namespace engine
