#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/input/Pointer.h"
#include "platform/system/Sdl.h"

namespace platform {

/// Turns SDL's events into the one pointer. SDL reports the first finger as a mouse and leaves the others
/// out; of mouse and finger, whichever pressed first has the pointer until it lets go.
class PointerInput {
public:
    /// From the window's coordinates to logical screen pixels.
    using Mapping = std::function<engine::Vec2(engine::Vec2)>;

    PointerInput(engine::Pointer& target, Mapping windowToScreen)
        : pointer(target), toScreen(std::move(windowToScreen)) {}

    /// Call it before each frame's events.
    void BeginFrame();
    void Handle(const SDL_Event& event);

private:
    void Move(std::uint32_t device, engine::Vec2 windowPoint);
    void Press(std::uint32_t device, engine::Vec2 windowPoint);
    void Release();

    engine::Pointer& pointer;
    const Mapping toScreen;
    engine::Vec2 position{0};
    /// The device that is pressing, if one is.
    std::optional<std::uint32_t> holder;
    /// The finger has lifted or the mouse has gone, so nothing should stay hovered.
    bool hasLeft = false;
};

}  // namespace platform
