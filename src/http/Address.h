#pragma once

#include <string>

namespace http {

/// An absolute url that is safe to send a token to: https, or plain http that stays on this computer.
class Address {
public:
    /// Throws std::runtime_error, saying what is wrong, for any other url.
    explicit Address(std::string url);

    const std::string& Url() const { return url; }
    bool IsLoopback() const { return loopback; }

private:
    std::string url;
    bool loopback = false;
};

}  // namespace http
