/*
 * Finds the interface object under a point by walking the scene tree, and turns presses, releases
 * and moves into button states and clicks. A press remembers the button and the place. A release
 * clicks only when the same button is still found under the pointer. Release and hover both first
 * forget a press that has moved beyond the button's drag threshold, so that letting go there does
 * not click.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/World.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Image.h"
#include "engine/drawing/Screen.h"
#include "engine/input/CanvasGroup.h"
#include "engine/input/InputModule.h"
#include "engine/input/Raycaster.h"

namespace engine {
namespace {

// Later siblings are searched before earlier ones and children before their parent, so the last
// match in tree order wins. `listening` comes from the nearest `Raycaster` at or above the object:
// a nested one overrides those further up.
SceneObject* TopmostAt(SceneObject& object, Vec2 canvasPoint, bool listening) {
    if (!object.IsActive()) return nullptr;
    if (const auto group = object.Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
    if (const auto raycaster = object.Get<Raycaster>()) listening = raycaster->IsEnabled();

    const auto& children = object.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (SceneObject* hit = TopmostAt(**child, canvasPoint, listening)) return hit;
    }
    const auto image = listening ? object.Get<Image>() : Ref<Image>();
    return image && image->IsEnabled() && image->takesPresses && image->Contains(canvasPoint) ? &object
                                                                                              : nullptr;
}

}  // namespace

void EventSystem::OnCreate() {
    GetWorld().eventSystem = this;
}

SceneObject* EventSystem::ObjectAt(Vec2 position) const {
    SceneObject* hit = nullptr;
    for (const auto& child : GetWorld().Root().Children()) {
        if (!child->Get<Canvas>()) continue;
        // No early exit: a hit in a later canvas replaces one in an earlier canvas. Listening
        // starts as false, so images with no `Raycaster` at or above them are not hit.
        if (SceneObject* later = TopmostAt(*child, screen::ToCanvas(position), false)) hit = later;
    }
    return hit;
}

Button* EventSystem::ButtonAt(Vec2 position) const {
    if (const auto module = Object().Get<InputModule>(); module && !module->IsEnabled()) return nullptr;

    Button* button = nullptr;
    for (SceneObject* object = ObjectAt(position); object; object = object->Parent()) {
        // The walk goes on to the root after a button is found, because a group further up can
        // still block it.
        if (const auto group = object->Get<CanvasGroup>(); group && !group->interactable) return nullptr;
        // The nearest button counts even when it is disabled, so a press on it does not fall
        // through to a button around it.
        if (!button) button = object->Get<Button>().Get();
    }
    return button && button->IsEnabled() && GetWorld().MayRun(button->Object()) ? button : nullptr;
}

bool EventSystem::Press(Vec2 position) {
    pressed = ButtonAt(position);
    pressedAt = position;
    return ObjectAt(position) != nullptr;
}

void EventSystem::Release(Vec2 position) {
    DropIfDragged(position);
    Button* button = std::exchange(pressed, {}).Get();
    if (button && button == ButtonAt(position)) Guarded(button->onClick);
}

void EventSystem::Hover(Vec2 position) {
    DropIfDragged(position);
    if (hovered) hovered->state = Button::State::Normal;
    hovered = ButtonAt(position);
    if (!hovered) return;
    // While the pointer is held, only the button that took the press changes its look; another one
    // under the pointer stays Normal.
    if (hovered.Get() == pressed.Get()) {
        hovered->state = Button::State::Pressed;
    } else if (!GetWorld().pointer.IsHeld()) {
        hovered->state = Button::State::Highlighted;
    }
}

void EventSystem::DropIfDragged(Vec2 position) {
    if (pressed && glm::distance(position, pressedAt) > pressed->dragThreshold) pressed = {};
}

}  // namespace engine
