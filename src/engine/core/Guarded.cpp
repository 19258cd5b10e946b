/*
 * Writes a caught exception to the error log, marker first.
 */
#include "engine/core/Guarded.h"

#include <spdlog/spdlog.h>

namespace engine {

void LogUncaught(const std::exception& error) {
    spdlog::error("{}: {}", uncaughtMarker, error.what());
}

}  // namespace engine
