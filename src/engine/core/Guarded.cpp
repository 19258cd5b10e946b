#include "engine/core/Guarded.h"

#include <spdlog/spdlog.h>

namespace engine {

void LogUncaught(const std::exception& error) {
    spdlog::error("Uncaught error: {}", error.what());
}

}  // namespace engine
