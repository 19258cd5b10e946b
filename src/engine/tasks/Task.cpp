#include "engine/tasks/Task.h"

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
    WaitTest& waitTest = coroutine.promise().waitTest;
    try {
        if (waitTest && !waitTest(clock)) return;
    } catch (const std::exception& error) {
        LogUncaught(error);
        *this = Task();
        return;
    }
    waitTest = nullptr;
    coroutine.resume();
}

}  // namespace engine
