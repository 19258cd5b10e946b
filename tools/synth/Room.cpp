#include "synth/Room.h"

#include "synth/Filter.h"

namespace synth {
namespace {

// Delays in samples. They are primes, so that echoes seldom pile up, and differ by ear for width.
using Delays = std::array<std::size_t, 6>;
constexpr std::array<Delays, 2> wallDelays{
    {{1009, 1201, 1399, 1601, 1811, 2003}, {1061, 1259, 1453, 1663, 1867, 2081}}};
constexpr std::array<std::size_t, 3> scatterDelays{431, 173, 67};

/// Sound bouncing between two walls, a little quieter and duller each time.
void AddEchoes(const Samples& dry, std::size_t delay, Samples& wet) {
    const double reflection = Gain(-60 * static_cast<double>(delay) / sampleRate / roomRing);
    Samples inFlight(delay);
    double dulled = 0;
    for (std::size_t i = 0, slot = 0; i < dry.size(); ++i) {
        dulled += 0.6 * (inFlight[slot] - dulled);
        wet[i] += dulled;
        inFlight[slot] = dry[i] + reflection * dulled;
        if (++slot == delay) slot = 0;
    }
}

/// Smears each echo into many without colouring it.
void Scatter(Samples& samples, std::size_t delay) {
    constexpr double feedback = 0.6;
    Samples inFlight(delay);
    std::size_t slot = 0;
    for (double& sample : samples) {
        const double delayed = inFlight[slot];
        const double fed = sample + feedback * delayed;
        inFlight[slot] = fed;
        sample = delayed - feedback * fed;
        if (++slot == delay) slot = 0;
    }
}

}  // namespace

void AddRoom(Stereo& clip, double amount) {
    for (std::size_t ear = 0; ear < clip.size(); ++ear) {
        Samples& dry = clip[ear];
        Samples wet(dry.size());
        for (const std::size_t delay : wallDelays[ear]) AddEchoes(dry, delay, wet);
        for (const std::size_t delay : scatterDelays) Scatter(wet, delay);

        // Reverberating bass is only mud.
        Filter middle(1400, 0.3);
        const double gain = amount / static_cast<double>(wallDelays[ear].size());
        for (std::size_t i = 0; i < dry.size(); ++i) dry[i] += gain * middle.BandPass(wet[i]);
    }
}

}  // namespace synth
