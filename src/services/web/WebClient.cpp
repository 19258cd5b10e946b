#include "services/web/WebClient.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tasks/Waits.h"

namespace services {
namespace {

constexpr float firstBackOff = 0.1F;
constexpr float longestBackOff = 2;

bool IsWorthResending(const http::Response& response) {
    return response.status == 0 || response.status == 408 || response.status == 429 || response.status >= 500;
}

}  // namespace

engine::Async<http::Response> WebClient::Send(http::Request request, int attempts) {
    const engine::Promise<http::Response> answer(GetWorld().mailbox);
    if (attempts == once) {
        transport.Send(std::move(request),
                       [answer](http::Response response) { answer.Complete(std::move(response)); });
    } else {
        StartTask(Resend(std::move(request), attempts, answer));
    }
    return answer.GetAsync();
}

engine::Task WebClient::Resend(http::Request request, int attempts, engine::Promise<http::Response> answer) {
    const bool neverGivesUp = attempts == untilAnswered;
    for (float backOff = firstBackOff;; backOff = NextBackOff(backOff)) {
        const auto sent = Send(request);
        http::Response response = co_await sent;
        if (!IsWorthResending(response) || --attempts == 0) {
            answer.Complete(std::move(response));
            co_return;
        }
        if (neverGivesUp) delayed.Emit(Diagnose(response));
        co_await engine::RealSeconds(backOff);
    }
}

engine::Async<std::optional<Trouble>> WebClient::Probe(std::chrono::milliseconds timeout) {
    const engine::Promise<std::optional<Trouble>> trouble(GetWorld().mailbox);
    transport.Send(
        {.method = "HEAD", .url = pingURL, .timeout = timeout}, [trouble](const http::Response& response) {
            trouble.Complete(response.Succeeded() ? std::nullopt : std::optional(Diagnose(response)));
        });
    return trouble.GetAsync();
}

float WebClient::NextBackOff(float seconds) {
    return std::clamp(seconds * 2, firstBackOff, longestBackOff);
}

std::string WebClient::Describe(const http::Response& response) {
    if (response.status == 0) return response.error;
    std::string line = fmt::format("HTTP {} {:.200}", response.status, response.body);
    // The body is a stranger's text on its way to a terminal.
    std::ranges::replace_if(
        line, [](char letter) { return letter < ' ' || letter > '~'; }, ' ');
    return line;
}

Trouble WebClient::Diagnose(const http::Response& response) {
    using enum Trouble::Cause;
    if (response.untrusted) return {Certificate, response.error + "; check the address, and see --ca-file"};
    if (response.status == 0) return {Connection, response.error};
    if (response.error.empty()) return {Server, Describe(response)};
    return {Storage, "the database in the data directory failed: " + response.error};
}

std::string WebClient::WithoutTrailingSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

}  // namespace services
