#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 2 * std::numbers::pi;

/// One channel of sound. Full scale is ±1.
using Samples = std::vector<double>;
/// Left and right, of equal length.
using Stereo = std::array<Samples, 2>;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double Gain(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double Peak(const Samples& samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// An S-curve from 0 to 1 over `duration`: a fade with no corner to click on.
inline double Ease(double time, double duration) {
    const double x = std::clamp(time / duration, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// Samples a function of the time in seconds. The calls come in order, so the function may keep state.
template <typename Function>
Samples Generate(double seconds, Function sampleAt) {
    Samples samples(SampleCount(seconds));
    double index = 0;
    for (double& sample : samples) sample = sampleAt(index++ / sampleRate);
    return samples;
}

}  // namespace synth
