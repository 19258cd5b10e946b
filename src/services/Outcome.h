#pragma once

#include <optional>

#include "services/Trouble.h"

namespace services {

/// The result of a request: a value, or else what went wrong.
template <class T>
struct Outcome {
    std::optional<T> value;
    Trouble error;

    static Outcome Failure(Trouble why) { return {std::nullopt, std::move(why)}; }
};

}  // namespace services
