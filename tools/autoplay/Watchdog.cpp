/*
 * Counts idle frames as simulated time first, then holds the game to real time until the grace,
 * measured from the first idle frame, has run out too.
 */
#include "autoplay/Watchdog.h"

#include <thread>

#include "support/GameHarness.h"

namespace autoplay {
namespace {

constexpr std::chrono::duration<float> frame{support::GameHarness::frameSeconds};
constexpr std::chrono::minutes simulatedPatience{3};

}  // namespace

bool Watchdog::AllowsAnotherFrame() {
    const auto now = std::chrono::steady_clock::now();
    if (idleFrames++ == 0) idleSince = now;
    if (idleFrames * frame < simulatedPatience) return true;
    if (now - idleSince >= grace) return false;
    std::this_thread::sleep_for(frame);
    return true;
}

}  // namespace autoplay
