#pragma once

#include "services/Outcome.h"
#include "services/web/WebClient.h"

namespace services {

/// Asks the web time service for the UTC time. Callers may ask as often as they like: requests go out in
/// turn, at most two a second.
class TimeClient : public engine::Component {
public:
    TimeClient(WebClient& web, const std::string& serviceUrl);

    /// The reply's text.
    engine::Async<Outcome<std::string>> RequestUtcNow();

private:
    engine::Task RequestAfter(engine::TaskHandle turnBefore, engine::Promise<Outcome<std::string>> reply);
    engine::Task Request(engine::Promise<Outcome<std::string>> reply);

    WebClient& web;
    const std::string url;
    engine::TaskHandle lastTurn;
};

}  // namespace services
