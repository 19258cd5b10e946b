#pragma once

#include <functional>
#include <vector>

#include "http/Transport.h"

namespace support {

/// Stands between the game and a real transport. It waits for each answer before it returns, so that a game
/// on a simulated clock plays the same however slow the machine is, and it can spoil any request.
class SimulatedNetwork : public http::Transport {
public:
    enum class Fault {
        None,
        /// The backend never sees it.
        LoseRequest,
        /// The backend handles it, but the game hears nothing.
        LoseAnswer,
        /// 503, unhandled.
        Unavailable,
        /// 429, 502 and 504, as from a proxy in front of the backend. Only the last was handled.
        TooMany,
        BadGateway,
        GatewayTimeout,
        /// 412, unhandled.
        Conflict,
        /// 403, unhandled.
        Refuse,
        /// It stays on its way until `ReleaseHeld`.
        Hold,
    };

    explicit SimulatedNetwork(http::Transport& real) : real(real) {}

    /// Decides the fate of each request. It may itself use `SendDirectly`, to act as another writer.
    std::function<Fault(const http::Request&)> faultFor;

    void Send(http::Request request, Callback done) override;
    void ReleaseHeld();
    /// Past all faults, and unseen by `faultFor`.
    http::Response SendDirectly(http::Request request);

private:
    http::Transport& real;
    std::vector<std::pair<http::Request, Callback>> held;
};

}  // namespace support
