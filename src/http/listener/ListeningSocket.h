#pragma once

#include <string>

namespace http {

/// A bound, listening TCP socket. libmicrohttpd could open its own, but would not say why it failed.
struct ListeningSocket {
    /// Takes "HOST:PORT" or "[IPV6]:PORT", where port 0 picks a free one. Throws std::runtime_error.
    static ListeningSocket Open(const std::string& address);

    /// The caller's to close.
    int descriptor = -1;
    /// HOST:PORT, with the port that it really has.
    std::string address;
};

}  // namespace http
