#include "engine/core/Random.h"

#include <cmath>

namespace engine {

// The standard distributions differ between libraries, so the raw 32 bits are scaled here.

int Random::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    return static_cast<int>(low +
                            static_cast<std::int64_t>(generator() * static_cast<std::uint64_t>(span) >> 32));
}

float Random::Range(float low, float high) {
    const double fraction = static_cast<double>(generator()) / std::mt19937::max();
    return std::lerp(low, high, static_cast<float>(fraction));
}

}  // namespace engine
