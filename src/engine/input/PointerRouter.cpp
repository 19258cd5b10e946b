/*
 * Plays the queued pointer events in order, then updates the hover and sends one drag callback,
 * whether or not the pointer moved. A press is offered to the interface first; if it is not taken,
 * the camera maps the point into the world and physics finds the object there. That object is kept
 * until the release.
 */
#include "engine/input/PointerRouter.h"

#include "engine/core/World.h"
#include "engine/drawing/Camera.h"
#include "engine/input/EventSystem.h"

namespace engine {

void PointerRouter::Route() {
    Pointer& pointer = world.pointer;
    pointer.pressedThisFrame = false;
    // The queue is emptied before the loop, so an event fed by a callback waits for the next call.
    for (const auto& [action, position] : std::exchange(pointer.queued, {})) {
        pointer.position = position;
        // A second press while held, or a release without a press, only updates the position. A
        // press and release in one batch leave `held` false but `pressedThisFrame` true.
        if (action == Pointer::Action::Press && !pointer.held) {
            pointer.held = pointer.pressedThisFrame = true;
            Press(position);
        } else if (action == Pointer::Action::Release && pointer.held) {
            pointer.held = false;
            Release(position);
        }
    }
    if (world.eventSystem) world.eventSystem->Hover(pointer.position);
    TellPressedObject(&Component::OnPointerDrag);
}

void PointerRouter::Press(Vec2 position) {
    if (world.eventSystem && world.eventSystem->Press(position)) return;  // The interface took it.
    if (!world.camera || world.IsSuspended()) return;
    pressedObject = world.physics.ObjectAt(Vec2(world.camera->ScreenToWorld(Vec3(position, 0))));
    TellPressedObject(&Component::OnPointerDown);
}

void PointerRouter::Release(Vec2 position) {
    if (world.eventSystem) world.eventSystem->Release(position);
    TellPressedObject(&Component::OnPointerUp);
    pressedObject = {};
}

void PointerRouter::TellPressedObject(void (Component::*callback)()) {
    if (pressedObject) pressedObject->Notify([&](Component& component) { (component.*callback)(); });
}

}  // namespace engine
