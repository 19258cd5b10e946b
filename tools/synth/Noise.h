#pragma once

#include <random>

namespace synth {

/// White noise in ±1. It is never seeded, so a score sounds the same in every build.
class Noise {
public:
    double Next() { return 2.0 * static_cast<double>(generator()) / std::minstd_rand::max() - 1; }

private:
    std::minstd_rand generator;
};

}  // namespace synth
