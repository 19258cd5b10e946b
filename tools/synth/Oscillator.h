#pragma once

#include "synth/Samples.h"

namespace synth {

/// A wave whose pitch may change on every sample without a break. Each call advances one sample.
class Oscillator {
public:
    double Sine(double hertz) {
        Advance(hertz);
        return std::sin(fullTurn * phase);
    }

    /// The drop is rounded over a sample on each side, because a sheer one aliases.
    double Saw(double hertz) {
        Advance(hertz);
        const double stride = hertz / sampleRate;
        const double justAfter = std::max(0.0, 1 - phase / stride);
        const double justBefore = std::max(0.0, 1 - (1 - phase) / stride);
        return 2 * phase - 1 + justAfter * justAfter - justBefore * justBefore;
    }

private:
    void Advance(double hertz) {
        phase += hertz / sampleRate;
        if (phase >= 1) phase -= 1;
    }

    double phase = 0;
};

}  // namespace synth
