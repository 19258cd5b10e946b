/*
 * Runs a task's first step at once, then resumes the unfinished ones in starting order as their
 * waits end. Stopping only sets a mark. Entries are erased after the loops, because erasing one
 * destroys its coroutine, which must not happen while it runs.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

TaskHandle Scheduler::Start(const Component& owner, Task task, Until until) {
    const auto running = std::make_shared<RunningTask>(
        RunningTask{std::move(task), &owner, until == Until::Stopped, world.clock.Frame()});
    tasks.push_back(running);
    running->task.ResumeIfDue(world.clock);
    return TaskHandle(running);
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& running : tasks) {
        // Tasks started with `Until::Destroyed` are not stoppable and carry on.
        if (running->owner == &owner && running->stoppable) running->stopped = true;
    }
}

void Scheduler::ResumeDue() {
    // By index, since a step may start tasks.
    for (size_t index = 0; index < tasks.size(); ++index) {
        // This reference stays valid if a step starts a task and the vector grows, since the
        // vector holds only pointers.
        RunningTask& running = *tasks[index];
        const bool hasSteppedThisFrame = running.firstFrame == world.clock.Frame();
        if (running.IsOver() || hasSteppedThisFrame || !world.MayRun(running.owner->Object())) continue;
        running.task.ResumeIfDue(world.clock);
    }
    FreeFinished();
}

void Scheduler::DiscardIf(const std::function<bool(const Component&)>& isChosen) {
    for (const auto& running : tasks) {
        if (isChosen(*running->owner)) running->stopped = true;
    }
    FreeFinished();
}

void Scheduler::FreeFinished() {
    std::erase_if(tasks, [](const auto& running) { return running->IsOver(); });
}

}  // namespace engine
