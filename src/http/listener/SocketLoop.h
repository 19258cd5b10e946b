#pragma once

#include <thread>

struct MHD_Daemon;

namespace http {

/// Drives one libmicrohttpd daemon, in epoll mode, from a thread of its own. The library's own loop would do
/// but for one fault in 0.9.75: it spins a whole core for as long as any TLS handshake waits for its client.
class SocketLoop {
public:
    SocketLoop();
    /// Stops the daemon, none of whose connections may still be suspended.
    ~SocketLoop();

    /// Takes over the daemon. Call it once.
    void Start(MHD_Daemon* daemon);
    /// Makes the daemon notice a resumed connection. May be called from any thread.
    void Wake() const;

private:
    void Run(const std::stop_token& stop) const;

    int wakeSignal;
    MHD_Daemon* daemon = nullptr;
    std::jthread thread;
};

}  // namespace http
