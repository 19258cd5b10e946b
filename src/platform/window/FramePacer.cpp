#include "platform/window/FramePacer.h"

#include <algorithm>

namespace platform {

using namespace std::chrono_literals;

float FramePacer::PlanFrame(Clock::time_point now, int framesPerSecond) {
    const Clock::time_point previous = frameStart;
    frameStart += Clock::duration(1s) / framesPerSecond;
    if (now > frameStart) {
        // The timetable gives way only a little to small lateness, which the next frames will make up for.
        // It gives way to a stall at once, so that no burst of frames follows.
        constexpr Clock::duration longestLag = 4ms;
        frameStart = now - std::min((now - frameStart) * 3 / 4, longestLag);
    }
    return std::chrono::duration<float>(frameStart - previous).count();
}

}  // namespace platform
