#pragma once

#include <chrono>
#include <string>

#include "http/Headers.h"

namespace http {

struct Request {
    std::string method = "GET";
    /// Percent-encoded. Either absolute, or a path and query ("/v1/users") on the transport's own backend.
    std::string url;
    Headers headers;
    std::string body;
    std::chrono::milliseconds timeout{10'000};

    bool IsRelative() const { return url.starts_with('/'); }
};

}  // namespace http
