#pragma once

#include <chrono>

namespace platform {

/// Keeps the timetable of frames. A frame's length is read off the timetable and not the clock, so the
/// jitter of waking up never reaches the game, while the lengths still add up to real time.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::time_point start) : frameStart(start) {}

    /// Plans the next frame, the last having ended at `now`, and returns its length in seconds.
    float PlanFrame(Clock::time_point now, int framesPerSecond);
    /// When the planned frame should begin. It is in the past when vsync or a slow frame used the time up.
    Clock::time_point FrameStart() const { return frameStart; }

private:
    Clock::time_point frameStart;
};

}  // namespace platform
