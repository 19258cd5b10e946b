#pragma once

#include <string>

#include "http/Headers.h"

namespace http {

struct Response {
    /// 0 when no answer came: `error` then says why, and the request may or may not have been handled.
    int status = 0;
    Headers headers;
    std::string body;
    /// Never sent over the network, so beside a status it comes from a handler in this process.
    std::string error;
    /// No answer came because the server's certificate could not be verified.
    bool untrusted = false;

    bool Succeeded() const { return status >= 200 && status < 400; }
};

}  // namespace http
