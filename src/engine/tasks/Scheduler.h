#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/TaskHandle.h"

namespace engine {

class Component;
class World;

struct RunningTask {
    Task task;
    const Component* owner;
    bool stoppable;
    std::uint64_t firstFrame;
    /// Only a mark: a task may stop itself, so it is freed later, between steps.
    bool stopped = false;

    bool IsOver() const { return stopped || task.IsDone(); }
};

/// Resumes the world's tasks, oldest first, at most one step a frame each. Components use it through their
/// own `StartTask`, `StopAllTasks` and `Invoke`.
class Scheduler {
public:
    enum class Until { Stopped, Destroyed };

    explicit Scheduler(World& owner) : world(owner) {}

    TaskHandle Start(const Component& owner, Task task, Until until);
    void StopAll(const Component& owner);
    void ResumeDue();
    /// Frees the tasks of the chosen owners. Not for use inside a task.
    void DiscardIf(const std::function<bool(const Component& owner)>& isChosen);

private:
    void FreeFinished();

    World& world;
    std::vector<std::shared_ptr<RunningTask>> tasks;
};

}  // namespace engine
