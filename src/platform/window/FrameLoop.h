#pragma once

#include <chrono>
#include <functional>

#include "platform/window/FramePacer.h"
#include "platform/window/PointerInput.h"
#include "platform/window/Window.h"

namespace platform {

/// Runs a world in a window, in real time, at the world's target frame rate.
class FrameLoop {
public:
    FrameLoop(Window& shownIn, engine::World& running);

    /// Returns when the window is closed, or on SIGINT or SIGTERM. While the window is minimised the world
    /// is suspended and not drawn, but still advanced now and then, so that saves finish.
    void Run();
    /// Advances the world in short steps, without input or drawing, for at most `limit`.
    void RunUndrawnWhile(const std::function<bool()>& condition, std::chrono::milliseconds limit);

private:
    /// False once the game has been asked to end.
    bool HandleEvents();
    void FollowMinimising();
    /// Sleeps until the next frame is due, and returns its length in seconds.
    float AwaitFrame(int framesPerSecond);

    Window& window;
    engine::World& world;
    PointerInput input;
    FramePacer pacer{FramePacer::Clock::now()};
    bool minimised = false;
};

}  // namespace platform
