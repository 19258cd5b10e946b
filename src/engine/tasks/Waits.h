#pragma once

#include "engine/tasks/Task.h"

namespace engine {

/// Something for a task to `co_await`. Make one with the functions below.
class [[nodiscard]] Wait {
public:
    Wait(bool alreadyOver, WaitTest isOver) : over(alreadyOver), test(std::move(isOver)) {}

    bool await_ready() const { return over; }
    void await_suspend(Task::Coroutine task) const { task.promise().waitTest = test; }
    void await_resume() const {}

private:
    bool over;
    WaitTest test;
};

/// Scaled time: it stands still while the time scale is 0.
Wait Seconds(float seconds);
/// Real time, whatever the time scale.
Wait RealSeconds(float seconds);
Wait NextFrame();
/// Passes at once if the condition already holds, else tests it once a frame.
Wait Until(const std::function<bool()>& condition);

}  // namespace engine
