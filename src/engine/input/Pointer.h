#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The one finger or mouse, in logical screen pixels. Events are queued as they happen and played in order
/// during the frame, so a tap shorter than a frame still counts.
class Pointer {
public:
    enum class Action { Press, Move, Release };

    struct Event {
        Action action;
        Vec2 position;
    };

    void Feed(Action action, Vec2 screenPosition) { queued.push_back({action, screenPosition}); }

    Vec2 Position() const { return position; }
    bool IsHeld() const { return held; }
    bool WasPressedThisFrame() const { return pressedThisFrame; }

private:
    friend class PointerRouter;

    std::vector<Event> queued;
    Vec2 position{-1};
    bool held = false;
    bool pressedThisFrame = false;
};

}  // namespace engine
