#pragma once

#include <memory>

#include "engine/tasks/Task.h"

namespace engine {

struct RunningTask;

/// A started task: stop it, or `co_await` its end. It is safe to keep after the task is over.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : running(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Task::Coroutine waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<RunningTask> running;
};

}  // namespace engine
