/*
 * Owns a coroutine and resumes it one step at a time once its wait test passes; a test that throws
 * a standard exception ends the task.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"

namespace engine {

void Task::promise_type::unhandled_exception() {
    Guarded([] { throw; });
}

Task& Task::operator=(Task other) noexcept {
    std::swap(coroutine, other.coroutine);
    return *this;
}

Task::~Task() {
    if (coroutine) coroutine.destroy();
}

void Task::ResumeIfDue(const Clock& clock) {
    auto& [waitTest, waitBegan] = coroutine.promise();
    const Times now{clock.Time(), clock.UnscaledTime()};
    try {
        if (waitTest && !waitTest({now.scaled - waitBegan.scaled, now.real - waitBegan.real})) return;
    } catch (const std::exception& error) {
        LogUncaught(error);
        *this = Task();
        return;
    }
    // Reset before resuming, because the next `co_await` may set a new test, and its waiting time
    // counts from now.
    waitTest = nullptr;
    waitBegan = now;
    coroutine.resume();
}

}  // namespace engine
