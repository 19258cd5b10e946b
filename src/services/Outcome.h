#pragma once

#include <optional>
#include <string>

namespace services {

/// The result of a request: a value, or else what went wrong.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;

    static Outcome Failure(std::string why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace services
