/*
 * Drives the world in real time. Each turn handles events, follows the minimised state, advances
 * the world, draws it and then sleeps until the pacer's next start. The length planned in one turn
 * is what the next one advances by, so the first advances by zero. The undrawn loop shares the
 * pacer but leaves out events and the window.
 */
#include "platform/window/FrameLoop.h"

#include <SDL.h>

#include <thread>

namespace platform {
namespace {

constexpr int minimisedFrameRate = 10;
constexpr int undrawnFrameRate = 1000;

}  // namespace

FrameLoop::FrameLoop(Window& shownIn, engine::World& running)
    : window(shownIn),
      world(running),
      input(world.pointer, [this](engine::Vec2 point) { return window.ToScreen(point); }) {}

void FrameLoop::Run() {
    // Events are read after the sleep, so that each frame has the freshest pointer.
    for (float seconds = 0; HandleEvents();
         seconds = AwaitFrame(minimised ? minimisedFrameRate : world.clock.targetFrameRate)) {
        FollowMinimising();
        world.Advance(seconds);
        if (!minimised) window.Draw(world);
    }
}

void FrameLoop::RunUndrawnWhile(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    const auto deadline = FramePacer::Clock::now() + limit;
    while (condition() && FramePacer::Clock::now() < deadline) world.Advance(AwaitFrame(undrawnFrameRate));
}

bool FrameLoop::HandleEvents() {
    input.BeginFrame();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Ends the run at once: later events stay unread and the world is not advanced again.
        if (event.type == SDL_QUIT) return false;
        input.Handle(event);
    }
    return true;
}

void FrameLoop::FollowMinimising() {
    // Only a change gets past here, so Suspend and Resume strictly alternate.
    if (minimised == window.IsMinimised()) return;
    minimised = !minimised;
    if (minimised) {
        world.Suspend();
    } else {
        world.Resume();
    }
}

float FrameLoop::AwaitFrame(int framesPerSecond) {
    // Planning moves the frame's start, so it must come before the sleep. A start already past
    // makes the sleep return immediately.
    const float seconds = pacer.PlanFrame(FramePacer::Clock::now(), framesPerSecond);
    std::this_thread::sleep_until(pacer.FrameStart());
    return seconds;
}

}  // namespace platform
