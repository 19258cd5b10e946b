#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// Seedable draws. One seed gives one sequence on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    /// In [low, high): the upper bound is never drawn.
    int Range(int low, int high);
    /// In [low, high]: both bounds can be drawn.
    float Range(float low, float high);

private:
    std::mt19937 generator;
};

}  // namespace engine
