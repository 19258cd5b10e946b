#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "http/InProcessTransport.h"

namespace http {

/// Serves a request handler over HTTP or HTTPS. A few threads watch all the sockets, and only a request that
/// has arrived whole goes to a worker, so idle and stalled clients cost no thread and a slow handler holds
/// up nobody's socket. Destruction turns new requests away and finishes those in hand.
class Listener {
public:
    /// PEM texts.
    struct Tls {
        std::string certificate;
        std::string privateKey;
    };

    struct Settings {
        /// HOST:PORT; port 0 picks a free one.
        std::string address;
        /// Plain HTTP without it.
        std::optional<Tls> tls;
        std::size_t maxBodyBytes = 0;
        int workerCount = 64;
        /// Picks the requests that the handler answers without blocking. They need no worker, so they are
        /// served even while every worker is stuck.
        std::function<bool(const Request&)> isInstant = [](const Request&) { return false; };
        /// A client that is silent for this long is disconnected.
        std::chrono::seconds idleTimeout{60};
        /// After this long, destruction drops the requests in hand, but for those inside the handler.
        std::chrono::milliseconds gracePeriod{5'000};
    };

    /// Throws std::runtime_error if the address or the certificate cannot be used.
    Listener(Settings settings, InProcessTransport::Handler handler);
    ~Listener();

    /// Such as "https://127.0.0.1:8443".
    const std::string& Url() const { return url; }

private:
    class Exchange;
    struct Lane;

    void AddLane(int socket, unsigned connectionLimit);

    Settings settings;
    InProcessTransport::Handler handler;
    std::string url;
    std::mutex mutex;
    std::condition_variable becameIdle;
    int requestsInHand = 0;
    std::atomic<bool> stopping = false;
    /// Null once the grace period is over.
    std::unique_ptr<InProcessTransport> workers;
    std::vector<std::unique_ptr<Lane>> lanes;
};

}  // namespace http
