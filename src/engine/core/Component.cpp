/*
 * Reaches the world's clock and scheduler through the owning object.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace engine {
namespace {

// Parameters are taken by value so that they live on in the coroutine while it waits.
Task CallAfter(std::function<void()> action, float seconds) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

World& Component::GetWorld() const {
    return object->GetWorld();
}

Clock& Component::GetClock() const {
    return GetWorld().clock;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before `created` is set, `World::Wake` still has `OnEnable` to call, so calling it here
    // would run it twice.
    if (created && IsLive()) Guarded([this] { OnEnable(); });
}

bool Component::IsLive() const {
    return enabled && object->IsActive();
}

TaskHandle Component::StartTask(Task task) {
    if (!object->IsActive()) return {};
    return GetWorld().scheduler.Start(*this, std::move(task), Scheduler::Until::Stopped);
}

void Component::StopAllTasks() {
    GetWorld().scheduler.StopAll(*this);
}

void Component::Invoke(std::function<void()> action, float seconds) {
    GetWorld().scheduler.Start(*this, CallAfter(std::move(action), seconds), Scheduler::Until::Destroyed);
}

}  // namespace engine
