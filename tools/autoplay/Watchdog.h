#pragma once

#include <chrono>

namespace autoplay {

/// Tells when the game has stood still for too long. Simulated minutes pass in an instant, which would give a
/// restarting server no chance, so after them it can slow the game to real time and wait a while longer.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds realGrace) : grace(realGrace) {}

    void NoteProgress() { idleFrames = 0; }
    /// Call it after every frame. False when its patience is at an end.
    bool AllowsAnotherFrame();

private:
    const std::chrono::seconds grace;
    int idleFrames = 0;
    std::chrono::steady_clock::time_point idleSince;
};

}  // namespace autoplay
