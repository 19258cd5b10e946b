#pragma once

#include "engine/tasks/Async.h"
#include "engine/tasks/Mailbox.h"

namespace engine {

/// The giving end of an `Async`. The value travels by the mailbox, so it never arrives inside the call that
/// asked for it, and may be given from any thread.
template <class T>
class Promise {
public:
    explicit Promise(Mailbox worldMailbox) : mailbox(std::move(worldMailbox)) {}

    Async<T> GetAsync() const { return Async<T>(slot); }

    void Complete(T value) const {
        mailbox.Post([target = slot, arrived = std::move(value)]() mutable { *target = std::move(arrived); });
    }

private:
    Mailbox mailbox;
    std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};

}  // namespace engine
