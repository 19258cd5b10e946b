#pragma once

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/tasks/Promise.h"
#include "http/Transport.h"
#include "services/Trouble.h"

namespace services {

/// Brings the transport's answers to the frame loop, and resends what the network lost.
class WebClient : public engine::Component {
public:
    static constexpr int once = 1;
    static constexpr int aFewTimes = 8;
    static constexpr int untilAnswered = std::numeric_limits<int>::max();

    WebClient(http::Transport& transport, std::string pingURL)
        : transport(transport), pingURL(std::move(pingURL)) {}

    /// Each setback of something that is tried again without limit, and so never fails with its cause.
    engine::Signal<const Trouble&> delayed;

    /// Tries up to `attempts` times, with back-off, while the connection is lost or times out, or the answer
    /// is 429 or 5xx.
    engine::Async<http::Response> Send(http::Request request, int attempts = once);
    /// What keeps a HEAD request to the probe address from succeeding in time, if anything.
    engine::Async<std::optional<Trouble>> Probe(std::chrono::milliseconds timeout);

    /// The pause to follow one of `seconds`, which may be 0.
    static float NextBackOff(float seconds);
    /// One line on why a response is not a success.
    static std::string Describe(const http::Response& response);
    static Trouble Diagnose(const http::Response& response);
    /// A configured address, fit to have a path put after it.
    static std::string WithoutTrailingSlash(std::string url);

private:
    engine::Task Resend(http::Request request, int attempts, engine::Promise<http::Response> answer);

    http::Transport& transport;
    const std::string pingURL;
};

}  // namespace services
