#pragma once

#include <memory>
#include <optional>

#include "engine/tasks/Task.h"

namespace engine {

/// A value that arrives later, on the frame loop. A task can `co_await` it. A `Promise` makes one.
template <class T>
class Async {
public:
    explicit Async(std::shared_ptr<const std::optional<T>> sharedSlot) : slot(std::move(sharedSlot)) {}

    bool IsDone() const { return slot->has_value(); }
    const T& Value() const { return slot->value(); }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Task::Coroutine task) const {
        task.promise().waitTest = [awaited = slot](Times) { return awaited->has_value(); };
    }
    T await_resume() const { return Value(); }

private:
    std::shared_ptr<const std::optional<T>> slot;
};

}  // namespace engine
