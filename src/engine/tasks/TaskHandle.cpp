/*
 * Holds the task weakly: once it is freed, it reads as not running, `Stop` does nothing and a
 * waiting task may go on.
 */
#include "engine/tasks/TaskHandle.h"

#include "engine/tasks/Scheduler.h"

namespace engine {

bool TaskHandle::IsRunning() const {
    const auto task = running.lock();
    return task && !task->IsOver();
}

void TaskHandle::Stop() const {
    if (const auto task = running.lock()) task->stopped = true;
}

void TaskHandle::await_suspend(Task::Coroutine waiter) const {
    waiter.promise().waitTest = [awaited = *this](Times) { return !awaited.IsRunning(); };
}

}  // namespace engine
