#pragma once

#include <stdexcept>
#include <string>

namespace backend {

/// Ends a request that is the client's fault. The message is sent back as the answer's "error".
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}

    int status;
};

}  // namespace backend
