/*
 * Keeps requests in a queue that worker threads empty from the front, running the handler and then
 * the callback with the mutex released, so either may call `Send`.
 */
#include "http/InProcessTransport.h"

namespace http {

InProcessTransport::InProcessTransport(Handler handler, int workerCount) : handler(std::move(handler)) {
    for (int count = 0; count < workerCount; ++count) workers.emplace_back([this] { Work(); });
}

// The lock is released when this body ends, and only then are the threads in `workers`, the last
// member, joined; they need the mutex to see `stopping`.
InProcessTransport::~InProcessTransport() {
    const std::scoped_lock lock(mutex);
    stopping = true;
    changed.notify_all();
}

void InProcessTransport::Send(Request request, Callback done) {
    {
        const std::scoped_lock lock(mutex);
        waiting.push_back({std::move(request), std::move(done)});
    }
    changed.notify_one();
}

void InProcessTransport::Work() {
    while (true) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;

        const Job job = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        job.done(handler(job.request));
    }
}

}  // namespace http
