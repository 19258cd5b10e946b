#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "http/Transport.h"

namespace http {

/// Hands requests to a function on worker threads, with no socket in between. A single worker handles
/// them in the order they were sent. Destruction finishes the requests in hand and drops those that wait.
class InProcessTransport final : public Transport {
public:
    /// Must not throw.
    using Handler = std::function<Response(const Request&)>;

    explicit InProcessTransport(Handler handler, int workerCount = 1);
    ~InProcessTransport() override;

    void Send(Request request, Callback done) override;

private:
    struct Job {
        Request request;
        Callback done;
    };

    void Work();

    Handler handler;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> waiting;
    bool stopping = false;
    std::vector<std::jthread> workers;
};

}  // namespace http
