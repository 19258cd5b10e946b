#include "engine/tasks/Waits.h"

#include "engine/core/Clock.h"

namespace engine {
namespace {

Wait Countdown(double seconds, float (Clock::*delta)() const) {
    return {false,
            [seconds, delta](const Clock& clock) mutable { return (seconds -= (clock.*delta)()) <= 0; }};
}

}  // namespace

Wait Seconds(float seconds) {
    return Countdown(seconds, &Clock::Delta);
}

Wait RealSeconds(float seconds) {
    return Countdown(seconds, &Clock::UnscaledDelta);
}

Wait NextFrame() {
    return {false, nullptr};
}

Wait Until(const std::function<bool()>& condition) {
    return {condition(), [condition](const Clock&) { return condition(); }};
}

}  // namespace engine
