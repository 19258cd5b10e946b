/*
 * Letters are added under the lock but run after it is released, so a letter can post another
 * without a deadlock and a slow one does not hold up posters.
 */
#include "engine/tasks/Mailbox.h"

#include "engine/core/Guarded.h"

namespace engine {

void Mailbox::Post(std::function<void()> letter) const {
    const std::scoped_lock lock(queue->mutex);
    queue->letters.push_back(std::move(letter));
}

void Mailbox::Deliver() const {
    std::vector<std::function<void()>> letters;
    {
        const std::scoped_lock lock(queue->mutex);
        letters.swap(queue->letters);
    }
    for (const auto& letter : letters) Guarded(letter);
}

}  // namespace engine
