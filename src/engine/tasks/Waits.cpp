/*
 * Pairs whether a wait is already over with the test for later; without a test, as in `NextFrame`,
 * the task goes on at its next turn.
 */
#include "engine/tasks/Waits.h"

namespace engine {

Wait Seconds(float seconds) {
    return {false, [seconds](Times waited) { return waited.scaled >= seconds; }};
}

Wait RealSeconds(float seconds) {
    return {false, [seconds](Times waited) { return waited.real >= seconds; }};
}

Wait NextFrame() {
    return {false, nullptr};
}

Wait Until(const std::function<bool()>& condition) {
    return {condition(), [condition](Times) { return condition(); }};
}

}  // namespace engine
