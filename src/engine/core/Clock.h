#pragma once

#include <cstdint>

namespace engine {

/// The world's time, in seconds. It moves only when the frame loop advances it.
class Clock {
public:
    static constexpr float fixedDelta = 0.02F;
    /// After a stall the game slows down rather than leaps.
    static constexpr float longestDelta = 0.1F;

    float timeScale = 1;
    int targetFrameRate = 30;

    std::uint64_t Frame() const { return frame; }
    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    /// This frame's scaled length. It is 0 from the moment that the time scale is.
    float Delta() const { return timeScale > 0 ? delta : 0; }
    float UnscaledDelta() const { return unscaledDelta; }
    /// How far the frame lies between the last physics step (0) and the next (1).
    float StepFraction() const;

    void BeginFrame(float realSeconds, bool suspended);
    /// True when a physics step is due, which it then counts as taken.
    bool TakePhysicsStep();

private:
    std::uint64_t frame = 0;
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float unsimulated = 0;
};

}  // namespace engine
