#include "synth/Instruments.h"

#include <complex>

#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Voice.h"

namespace synth {
namespace {

/// Falls by 60 dB in `ring` seconds.
double Decay(double time, double ring) {
    return std::exp(-6.91 * time / ring);
}

/// Fades a sound in over `attack` seconds and out over its last `release`.
Samples Faded(Samples samples, double attack, double release) {
    const auto fade = [&](auto sample, double seconds) {
        const std::size_t count = std::min(SampleCount(seconds), samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            *sample++ *= Ease(static_cast<double>(i), static_cast<double>(count));
        }
    };
    fade(samples.begin(), attack);
    fade(samples.rbegin(), release);
    return samples;
}

/// One of the ways in which a struck thing vibrates.
struct Mode {
    double pitchRatio;
    double gain;
    double ring;
};

void AddMode(Samples& samples, double pitch, const Mode& mode) {
    constexpr double highestHeard = 17000;
    const double hertz = pitch * mode.pitchRatio;
    if (hertz > highestHeard) return;

    // A point spiralling inwards traces a fading sine, for one multiplication a sample.
    const auto turn = std::polar(Decay(1.0 / sampleRate, mode.ring), fullTurn * hertz / sampleRate);
    std::complex<double> point = mode.gain;
    const std::size_t count = std::min(SampleCount(mode.ring), samples.size());
    for (std::size_t i = 0; i < count; ++i, point *= turn) samples[i] += point.imag();
}

/// Something hit and left to ring, however short the note. The longest mode comes first.
Instrument Struck(double attack, const std::vector<Mode>& modes) {
    return [=](const Note& note, Noise&) {
        Samples samples(SampleCount(modes.front().ring));
        for (const Mode& mode : modes) AddMode(samples, note.pitches.front(), mode);
        return Faded(std::move(samples), attack, 0.01);
    };
}

/// A string, plucked and then stopped at the note's end. Its higher harmonics die sooner.
Instrument Plucked(double ring, const std::vector<double>& harmonics) {
    return [=](const Note& note, Noise&) {
        constexpr double release = 0.09;
        Samples samples(SampleCount(note.duration + release));
        double number = 1;
        for (const double gain : harmonics) {
            AddMode(samples, note.pitches.front(), {number, gain, ring / std::pow(number, 0.85)});
            ++number;
        }
        return Faded(std::move(samples), 0.003, release);
    };
}

/// A burst of noise around the note's pitch, dying away over the note.
Instrument Burst(double attack, double q) {
    return [=](const Note& note, Noise& noise) {
        Filter band(note.pitches.front(), q);
        const auto sample = [&](double time) {
            return band.BandPass(noise.Next()) * Decay(time, 1.3 * note.duration);
        };
        return Faded(Generate(note.duration, sample), attack, note.duration / 4);
    };
}

/// A factor on the pitch. As with a player, it only sets in once the note has been held a while.
double Vibrato(double time) {
    return 1 + 0.008 * Ease(time, 0.5) * std::sin(fullTurn * 5.6 * time);
}

Samples Whistle(const Note& note, Noise& noise) {
    Oscillator tone;
    Filter breath(2 * note.pitches.front(), 3);
    const auto sample = [&](double time) {
        const double scoop = 1 - 0.025 * Decay(time, 0.12);
        const double sine = tone.Sine(note.PitchAt(time) * scoop * Vibrato(time));
        const double overtones = 0.2 * (sine * sine - 0.5) + 0.2 * sine * sine * sine;
        const double air = breath.BandPass(noise.Next()) * (0.1 + 0.5 * Decay(time, 0.2));
        return (sine + overtones + air) * (1 - 0.3 * Ease(time, note.duration));
    };
    return Faded(Generate(note.duration + 0.02, sample), 0.03, 0.08);
}

/// Brass grows brighter as it grows louder, so the filter opens with the attack.
Samples Horn(const Note& note, Noise&) {
    Oscillator lips;
    Filter bell;
    const auto sample = [&](double time) {
        const double pitch = note.PitchAt(time) * Vibrato(time);
        const double effort = Ease(time, 0.03) * (0.5 + 0.5 * Decay(time, 1.2));
        bell.Tune(pitch * (1 + 4 * effort), 0.8);
        return bell.LowPass(lips.Saw(pitch)) * effort;
    };
    return Faded(Generate(note.duration + 0.03, sample), 0.005, 0.03 + note.duration / 2);
}

/// A skin is tightest, and so highest, at the moment it is hit.
Samples Drum(const Note& note, Noise&) {
    Oscillator skin;
    const auto sample = [&](double time) {
        return skin.Sine(note.PitchAt(time) * (1 + 1.4 * Decay(time, 0.1))) *
               Decay(time, 1.5 * note.duration);
    };
    return Faded(Generate(note.duration, sample), 0.001, note.duration / 3);
}

/// A slack band flaps as it sounds, which wobbles both its pitch and its brightness.
Samples Rubber(const Note& note, Noise&) {
    Oscillator band;
    Filter twang;
    const auto sample = [&](double time) {
        const double energy = Decay(time, 3.5 * note.duration);
        const double flap = std::sin(fullTurn * 21 * time);
        const double pitch = note.PitchAt(time) * (1 + 0.1 * flap * std::sqrt(energy));
        twang.Tune(pitch * (2.5 + (9 + 3 * flap) * energy), 4);
        return twang.LowPass(band.Saw(pitch)) * energy;
    };
    return Faded(Generate(note.duration, sample), 0.002, note.duration / 2);
}

Samples Wind(const Note& note, Noise& noise) {
    Filter first;
    Filter second;
    const auto sample = [&](double time) {
        const double pitch = note.PitchAt(time);
        first.Tune(pitch, 2.5);
        second.Tune(pitch, 1.5);
        // A higher band is wider, and would be louder.
        return second.BandPass(first.BandPass(noise.Next())) / std::sqrt(pitch);
    };
    return Faded(Generate(note.duration, sample), 0.3 * note.duration, 0.65 * note.duration);
}

}  // namespace

const std::map<std::string, Instrument>& Instruments() {
    static const std::map<std::string, Instrument> instruments{
        {"marimba", Struck(0.0015, {{1, 1, 1.1}, {2, 0.06, 0.5}, {4, 0.38, 0.28}, {9.9, 0.1, 0.07}})},
        {"chime", Struck(0.0006, {{1, 1, 1.2}, {2.76, 0.25, 0.5}, {5.4, 0.1, 0.2}})},
        {"coin",
         Struck(0.0004,
                {{1, 1, 0.6}, {1.004, 0.4, 0.5}, {2.32, 0.5, 0.3}, {3.9, 0.3, 0.18}, {5.7, 0.15, 0.1}})},
        {"pot",
         Struck(0.0004,
                {{1, 1, 0.2}, {1.47, 0.8, 0.16}, {2.09, 0.8, 0.12}, {2.94, 0.6, 0.1}, {4.3, 0.5, 0.07}})},
        {"shard", Struck(0.0002, {{1, 1, 0.09}, {1.38, 0.8, 0.07}, {2.21, 0.7, 0.05}, {3.13, 0.5, 0.03}})},
        {"woodblock", Struck(0.0005, {{1, 1, 0.1}, {1.6, 0.35, 0.05}, {2.9, 0.25, 0.03}})},
        {"ukulele", Plucked(1.8, {1, 0.8, 0.5, 0.25, 0.06, 0.14, 0.14, 0.08, 0.04})},
        {"bass", Plucked(2.2, {1, 0.75, 0.42, 0.22, 0.1, 0.05})},
        {"crack", Burst(0.0003, 0.6)},
        {"shaker", Burst(0.015, 2)},
        {"whistle", Whistle},
        {"horn", Horn},
        {"drum", Drum},
        {"rubber", Rubber},
        {"wind", Wind},
        {"voice",
         [](const Note& note, Noise& noise) { return Faded(Sing(note, noise), 0.02, 0.3 * note.duration); }},
    };
    return instruments;
}

}  // namespace synth
