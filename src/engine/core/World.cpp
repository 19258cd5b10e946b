/*
 * Runs the scene's life cycle. Templates fill an object while their components are collected;
 * `Wake` then creates and enables them, and `StartPending` starts them before they take part in
 * frames. `Advance` drives a frame in a fixed order and frees doomed objects last, so pointers to
 * them hold until then. Callbacks run guarded, so a standard exception in one does not stop the
 * others.
 */
#include "engine/core/World.h"

#include <utility>

#include "engine/drawing/SceneDrawer.h"

namespace engine {
namespace {

// A doomed ancestor counts too, since its whole branch is freed with it.
bool IsLeaving(const SceneObject& object) {
    return object.IsDoomed() || (object.Parent() && IsLeaving(*object.Parent()));
}

}  // namespace

World::World(std::uint32_t seed, AudioOutput* audioOutput)
    : random(seed), cosmeticRandom(~seed), audio(audioOutput) {}

World::~World() {
    // A task's locals may refer to its component, so the tasks go first.
    scheduler.DiscardIf([](const Component&) { return true; });
}

void World::Load(const Template& scene) {
    Build(scene, root);
    StartPending();
}

SceneObject& World::Instantiate(const Template& blueprint, Vec3 worldPosition, float rotation,
                                SceneObject* parent) {
    SceneObject& object = (parent ? *parent : root).AddChild("");
    // Placed before the build, so the template and `OnCreate` can already read the position.
    object.SetPosition(worldPosition);
    object.transform.rotation = rotation;
    Build(blueprint, object);
    return object;
}

void World::Build(const Template& blueprint, SceneObject& object) {
    std::vector<Component*> fresh;
    // The outer list is kept because a template may instantiate another: the inner components wake
    // first, then collecting for the outer one goes on.
    auto* const outer = std::exchange(underConstruction, &fresh);
    try {
        blueprint(object);
    } catch (...) {
        underConstruction = outer;
        object.Destroy();  // Or it would be drawn half built.
        throw;
    }
    underConstruction = outer;
    Wake(fresh);
}

void World::Adopt(Component& component) {
    if (underConstruction) {
        underConstruction->push_back(&component);
    } else {
        Wake({&component});
    }
}

void World::Wake(const std::vector<Component*>& fresh) {
    for (Component* component : fresh) Guarded([&] { component->OnCreate(); });
    for (Component* component : fresh) {
        // Set only after every `OnCreate` of the batch, so switching a component on during that
        // phase does not enable it early; the check below does so once.
        component->created = true;
        components.push_back(component);
        if (component->IsLive()) Guarded([&] { component->OnEnable(); });
    }
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    root.VisitActive([&](SceneObject& object) {
        if (object.tag == tag) found.push_back(&object);
    });
    return found;
}

void World::Advance(float realSeconds) {
    clock.BeginFrame(realSeconds, IsSuspended());
    mailbox.Deliver();
    StartPending();
    StepPhysics();
    router.Route();
    Broadcast(&Component::OnFrame);
    scheduler.ResumeDue();
    Broadcast(&Component::OnLateFrame);
    RemoveDoomed();
}

void World::StartPending() {
    // A start may activate an object that the pass has already gone by.
    for (bool again = true; std::exchange(again, false);) {
        // By index here and below, since a callback may create components.
        for (size_t index = 0; index < components.size(); ++index) {
            Component& component = *components[index];
            if (component.started || !component.IsLive() || !MayRun(*component.object)) continue;
            // Marked before the call, so an `OnStart` that throws is not tried again.
            component.started = again = true;
            Guarded([&] { component.OnStart(); });
        }
    }
}

void World::StepPhysics() {
    // Suspension is checked before each step, since a callback may suspend the world. With nothing
    // left over, a frame of 0.05 s takes two steps of 0.02 and leaves 0.01, a step fraction of
    // 0.5.
    while (!IsSuspended() && clock.TakePhysicsStep()) {
        physics.BeginStep();
        Broadcast(&Component::OnPhysicsStep);
        physics.Step(Clock::fixedDelta);
    }
    physics.Interpolate(clock.StepFraction());
}

void World::Broadcast(void (Component::*callback)()) {
    for (size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        // Components added during the pass are reached but skipped, as they have not started.
        if (!component.started || !component.IsLive() || !MayRun(*component.object)) continue;
        Guarded([&] { (component.*callback)(); });
    }
}

void World::RemoveDoomed() {
    if (!std::exchange(hasDoomed, false)) return;
    // Tasks and component pointers go before the objects, because `IsLeaving` reads the owners and
    // their parents.
    scheduler.DiscardIf([](const Component& owner) { return IsLeaving(owner.Object()); });
    std::erase_if(components, [](const Component* component) { return IsLeaving(*component->object); });

    std::vector<SceneObject*> survivors{&root};
    while (!survivors.empty()) {
        SceneObject& object = *survivors.back();
        survivors.pop_back();
        // Erasing a child frees its whole branch, so only survivors need a visit.
        std::erase_if(object.children, [](const auto& child) { return child->doomed; });
        for (const auto& child : object.children) survivors.push_back(child.get());
    }
}

void World::Draw(Painter& painter) {
    SceneDrawer(*this, painter).Draw();
}

void World::Suspend() {
    // Only the change from 0 to 1 is announced, so nested calls do not repeat `OnPause`.
    if (++suspensions == 1) AnnouncePause(true);
}

void World::Resume() {
    // Each call must pair with an earlier `Suspend`, or the count falls below zero and later
    // announcements are missed.
    if (--suspensions == 0) AnnouncePause(false);
}

void World::AnnouncePause(bool paused) {
    if (audio) audio->SetSuspended(paused);
    for (size_t index = 0; index < components.size(); ++index) {
        if (components[index]->IsLive()) Guarded([&] { components[index]->OnPause(paused); });
    }
}

}  // namespace engine
