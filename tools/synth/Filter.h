#pragma once

#include "synth/Samples.h"

namespace synth {

/// A two-pole resonant filter that stays stable while it is swept. A higher `q` rings more narrowly.
class Filter {
public:
    Filter() = default;
    Filter(double hertz, double q) { Tune(hertz, q); }

    void Tune(double hertz, double q) {
        constexpr double highest = 0.45 * sampleRate;
        rate = std::tan(std::numbers::pi * std::min(hertz, highest) / sampleRate);
        damping = 1 / q;
    }

    double LowPass(double input) { return Step(input).low; }
    double BandPass(double input) { return Step(input).band * damping; }

private:
    struct Outputs {
        double band;
        double low;
    };

    Outputs Step(double input) {
        const double band = (state.band + rate * (input - state.low)) / (1 + rate * (rate + damping));
        const double low = state.low + rate * band;
        state = {2 * band - state.band, 2 * low - state.low};
        return {band, low};
    }

    double rate = 0;
    double damping = 0;
    Outputs state{};
};

}  // namespace synth
