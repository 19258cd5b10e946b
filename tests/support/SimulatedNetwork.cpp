/*
 * Turns the fate chosen for a request into a real exchange, a made-up failure or a delay. Except
 * for held requests, the callback runs before `Send` returns.
 */
#include "support/SimulatedNetwork.h"

#include <utility>

#include "http/harness/Fetch.h"

namespace support {

void SimulatedNetwork::Send(http::Request request, Callback done) {
    switch (faultFor ? faultFor(request) : Fault::None) {
        case Fault::None:
            return done(SendDirectly(std::move(request)));
        case Fault::LoseRequest:
            return done({.error = "the request was lost"});
        case Fault::LoseAnswer:
            // The backend carries out the request and its response is dropped, so a resend may
            // meet a change that was already made.
            SendDirectly(std::move(request));
            return done({.error = "the answer was lost"});
        case Fault::Unavailable:
            return done({.status = 503});
        case Fault::TooMany:
            return done({.status = 429});
        case Fault::BadGateway:
            return done({.status = 502, .body = "<html>\r\nBad gateway\r\n</html>"});
        case Fault::GatewayTimeout:
            SendDirectly(std::move(request));
            return done({.status = 504});
        case Fault::Conflict:
            return done({.status = 412});
        case Fault::Refuse:
            return done({.status = 403});
        case Fault::Hold:
            // The callback is kept with its request and stays silent until the release.
            held.emplace_back(std::move(request), std::move(done));
    }
}

void SimulatedNetwork::ReleaseHeld() {
    // The list is emptied before any callback runs, so a request held again by a callback joins a
    // new list and waits for the next release.
    for (auto& [request, done] : std::exchange(held, {})) done(SendDirectly(std::move(request)));
}

http::Response SimulatedNetwork::SendDirectly(http::Request request) {
    return harness::Fetch(real, std::move(request));
}

}  // namespace support
