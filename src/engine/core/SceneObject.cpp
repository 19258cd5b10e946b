/*
 * Keeps the scene tree: objects own their components and children, and cache whether they are
 * active. New components are handed to the world, which runs their creation callbacks. Activation
 * spreads down the tree before anyone is told, and destruction is only marked here for the world
 * to carry out.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(World& owner, SceneObject* parentObject, std::string objectName)
    : name(std::move(objectName)),
      world(owner),
      parent(parentObject),
      active(!parent || parent->active),
      runsWhileSuspended(parent && parent->runsWhileSuspended) {}

SceneObject& SceneObject::AddChild(std::string childName, Vec2 localPosition) {
    SceneObject& child =
        *children.emplace_back(std::make_unique<SceneObject>(world, this, std::move(childName)));
    child.transform.position = Vec3(localPosition, 0);
    return child;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components.emplace_back(std::move(component));
    // Must precede `Adopt`, which may call `OnCreate` at once.
    attached.object = this;
    world.Adopt(attached);
    return attached;
}

void SceneObject::VisitActive(const std::function<void(SceneObject&)>& visit) {
    if (!active) return;
    visit(*this);
    for (const auto& child : children) child->VisitActive(visit);
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    // Every flag is settled before the first callback can look at one.
    std::vector<Component*> woken;
    InheritActive(woken);
    for (Component* component : woken) {
        // Asked again, since an earlier `OnEnable` may have switched this one off.
        if (component->IsLive()) Guarded([&] { component->OnEnable(); });
    }
}

void SceneObject::InheritActive(std::vector<Component*>& woken) {
    const bool inherited = activeSelf && (!parent || parent->active);
    // If this flag stays, nothing below can change either, so the branch is skipped.
    if (active == inherited) return;
    active = inherited;
    for (const auto& component : components) {
        if (!active) component->StopAllTasks();
        // Components not yet created are left out, because `World::Wake` enables them itself.
        if (active && component->created) woken.push_back(component.get());
    }
    for (const auto& child : children) child->InheritActive(woken);
}

void SceneObject::KeepRunningWhileSuspended() {
    runsWhileSuspended = true;
    for (const auto& child : children) child->KeepRunningWhileSuspended();
}

Affine SceneObject::WorldMatrix() const {
    return parent ? parent->WorldMatrix() * transform.Matrix() : transform.Matrix();
}

Vec3 SceneObject::Position() const {
    Vec3 position = transform.position;
    for (const SceneObject* above = parent; above && above->parent; above = above->parent) {
        // Depth is summed, untouched by scale: below the root, a parent at (10, 0, 1) with scale 2
        // puts a child at (3, 0, 1) at (16, 0, 2).
        position = {Apply(above->transform.Matrix(), Vec2(position)),
                    position.z + above->transform.position.z};
    }
    return position;
}

void SceneObject::SetPosition(Vec3 worldPosition) {
    // Needs a parent, so it is not for the root, and no scale of zero above, which has no inverse.
    transform.position = {Apply(glm::inverse(parent->WorldMatrix()), Vec2(worldPosition)),
                          worldPosition.z - parent->Position().z};
}

void SceneObject::Destroy() {
    // Only marks: the object stays valid until `World::RemoveDoomed`, and its descendants are not
    // marked themselves.
    doomed = true;
    world.hasDoomed = true;
}

}  // namespace engine
