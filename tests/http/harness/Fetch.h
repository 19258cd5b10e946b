/*
 * Turns the callback of Transport::Send into a future, or with Fetch into a blocking call.
 */
#pragma once

#include <future>
#include <memory>

#include "http/Transport.h"

namespace harness {

inline std::future<http::Response> StartFetch(http::Transport& transport, http::Request request) {
    // Shared because a promise cannot be copied, whereas the callback that holds it may have to
    // be.
    const auto answer = std::make_shared<std::promise<http::Response>>();
    auto future = answer->get_future();
    transport.Send(std::move(request),
                   [answer](http::Response response) { answer->set_value(std::move(response)); });
    return future;
}

inline http::Response Fetch(http::Transport& transport, http::Request request) {
    return StartFetch(transport, std::move(request)).get();
}

}  // namespace harness
