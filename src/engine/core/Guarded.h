#pragma once

#include <exception>

namespace engine {

/// Begins each line of `LogUncaught`. Tests and autoplay search the log for it.
inline constexpr const char* uncaughtMarker = "Uncaught error";

void LogUncaught(const std::exception& error);

/// Runs `step`. An error ends that step alone: it is logged, and the caller goes on.
template <class Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        LogUncaught(error);
    }
}

}  // namespace engine
