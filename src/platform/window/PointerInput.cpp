/*
 * Translates mouse, touch and window events into moves, presses and releases of the engine's
 * pointer, in logical screen coordinates. A press makes its device the holder, and other devices
 * are ignored until the holder is released. BeginFrame later moves a pointer that has left off the
 * screen.
 */
#include "platform/window/PointerInput.h"

#include <SDL.h>

namespace platform {
namespace {

using Action = engine::Pointer::Action;

constexpr engine::Vec2 offScreen(-1);

}  // namespace

void PointerInput::BeginFrame() {
    // A frame late, so that the frame of a short tap still sees where it was.
    if (!hasLeft || holder) return;
    hasLeft = false;
    pointer.Feed(Action::Move, offScreen);
}

void PointerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Move(event.motion.which, {event.motion.x, event.motion.y});
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return Press(event.button.which, {event.button.x, event.button.y});
        case SDL_MOUSEBUTTONUP:
            // After a loss of focus there is no holder, so a late release is dropped here and not
            // fed twice.
            if (event.button.button != SDL_BUTTON_LEFT || holder != event.button.which) return;
            // Release reports the stored position, so it is brought up to date first. A loss of
            // focus brings no point and uses the last one.
            position = toScreen({event.button.x, event.button.y});
            return Release();
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) hasLeft = true;
            // The real release will go to another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && holder) Release();
            return;
    }
}

void PointerInput::Move(std::uint32_t device, engine::Vec2 windowPoint) {
    if (holder && holder != device) return;
    position = toScreen(windowPoint);
    hasLeft = false;
    pointer.Feed(Action::Move, position);
}

void PointerInput::Press(std::uint32_t device, engine::Vec2 windowPoint) {
    if (holder) return;
    holder = device;
    position = toScreen(windowPoint);
    pointer.Feed(Action::Press, position);
}

void PointerInput::Release() {
    // Must be read before the holder is reset. A lifted finger points at nothing, while a mouse
    // goes on hovering.
    hasLeft = holder == SDL_TOUCH_MOUSEID;
    holder.reset();
    pointer.Feed(Action::Release, position);
}

}  // namespace platform
