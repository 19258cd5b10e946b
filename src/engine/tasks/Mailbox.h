#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Carries work from any thread to the start of the next frame. Copies share one queue, so a worker can
/// keep a copy and post to it safely even after the world is gone.
class Mailbox {
public:
    void Post(std::function<void()> letter) const;
    /// Runs what has been posted so far, in order. What those post in turn waits for the next delivery.
    void Deliver() const;

private:
    struct Queue {
        std::mutex mutex;
        std::vector<std::function<void()>> letters;
    };

    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
};

}  // namespace engine
