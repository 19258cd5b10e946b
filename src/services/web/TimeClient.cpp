#include "services/web/TimeClient.h"

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace services {
namespace {

constexpr float secondsBetweenRequests = 0.5F;
constexpr std::chrono::seconds requestTimeout{4};

}  // namespace

TimeClient::TimeClient(WebClient& web, const std::string& serviceUrl)
    : web(web), url(WebClient::WithoutTrailingSlash(serviceUrl) + "/api/Time/current/zone?timeZone=UTC") {}

engine::Async<Outcome<std::string>> TimeClient::RequestUtcNow() {
    const engine::Promise<Outcome<std::string>> reply(GetWorld().mailbox);
    lastTurn = StartTask(RequestAfter(lastTurn, reply));
    return reply.GetAsync();
}

engine::Task TimeClient::RequestAfter(engine::TaskHandle turnBefore,
                                      engine::Promise<Outcome<std::string>> reply) {
    co_await turnBefore;
    StartTask(Request(reply));
    co_await engine::RealSeconds(secondsBetweenRequests);
}

engine::Task TimeClient::Request(engine::Promise<Outcome<std::string>> reply) {
    const http::Request request{.url = url, .timeout = requestTimeout};
    const auto sent = web.Send(request);
    const http::Response response = co_await sent;
    if (response.Succeeded()) {
        reply.Complete({response.body});
    } else {
        reply.Complete(Outcome<std::string>::Failure(WebClient::Diagnose(response)));
    }
}

}  // namespace services
