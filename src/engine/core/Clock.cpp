#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

float Clock::StepFraction() const {
    return std::min(unsimulated / fixedDelta, 1.0F);
}

void Clock::BeginFrame(float realSeconds, bool suspended) {
    ++frame;
    unscaledDelta = realSeconds;
    unscaledTime += realSeconds;
    delta = suspended ? 0 : std::min(realSeconds, longestDelta) * timeScale;
    time += delta;
    // Steps that a pause cut short are dropped, not made up for afterwards.
    unsimulated = std::min(unsimulated, fixedDelta) + delta;
}

bool Clock::TakePhysicsStep() {
    if (Delta() <= 0 || unsimulated < fixedDelta) return false;
    unsimulated -= fixedDelta;
    return true;
}

}  // namespace engine
