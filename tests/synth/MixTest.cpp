/*
 * Measures the built sound clips to check that overlapping effects fit on top of the music, that
 * effects are loud enough and start and end near silence, and that the music can loop. Load turns
 * a WAV file into interleaved samples, Sum overlays two clips at a delay, and Loudness rates one
 * clip. A clip that SDL cannot load throws, which fails the test that asked for it.
 */
#include <SDL_audio.h>
#include <gmock/gmock.h>

#include <cstring>

#include "synth/Samples.h"

namespace synth {
namespace {

constexpr std::size_t channels = 2;
constexpr std::array effects{"smash", "coins", "happy_gnome", "sling", "upgrade"};

/// A built clip, left and right interleaved, read as the game reads it.
Samples Load(const std::string& name) {
    const std::string path = SOUNDS_FOLDER "/" + name + ".wav";
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw std::runtime_error(SDL_GetError());
    EXPECT_EQ(format.freq, 44100);
    EXPECT_EQ(format.format, AUDIO_S16LSB);
    EXPECT_EQ(format.channels, channels);

    std::vector<Sint16> integers(size / sizeof(Sint16));
    std::memcpy(integers.data(), bytes, size);
    SDL_FreeWAV(bytes);
    Samples samples(integers.begin(), integers.end());
    // A stored 16384 becomes 0.5 and -32768 becomes -1, so 1 stands for full scale in the headroom
    // below.
    for (double& sample : samples) sample /= 32768;
    return samples;
}

Samples Sum(Samples first, const Samples& second, double delay = 0) {
    // The offset counts interleaved values, so it must be a multiple of the channel count, or left
    // would be added to right.
    const std::size_t offset = channels * SampleCount(delay);
    first.resize(std::max(first.size(), offset + second.size()));
    for (std::size_t i = 0; i < second.size(); ++i) first[offset + i] += second[i];
    return first;
}

/// The root mean square of the loudest fifth of a second.
double Loudness(const Samples& samples) {
    const std::size_t window = channels * SampleCount(0.2);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The window slides: the value that falls out of it is subtracted, so the energy need not
        // be summed anew for each position.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

TEST(Mix, ClipsThatSoundTogetherDoNotClipEvenOnTheMusicsPeak) {
    const double headroom = 1 - Peak(Load("music"));
    const Samples hit = Sum(Load("smash"), Load("coins"));
    // At 60 frames a second this covers delays from 0.1 to 0.5 seconds.
    for (int frames = 6; frames <= 30; ++frames) {
        EXPECT_LT(Peak(Sum(hit, hit, frames / 60.0)), headroom)
            << "two smashes " << frames << " frames apart";
    }
    EXPECT_LT(Peak(Load("sling")) + Peak(Load("happy_gnome")), headroom);
    const Samples upgrade = Load("upgrade");
    EXPECT_LT(Peak(Sum(upgrade, upgrade, 0.2)), headroom);
}

TEST(Mix, EveryEffectStandsAboveTheMusicAndBeginsAndEndsInSilence) {
    const double music = Loudness(Load("music"));
    for (const char* name : effects) {
        const Samples effect = Load(name);
        EXPECT_GT(Loudness(effect), music * Gain(4)) << name;
        EXPECT_LT(std::abs(effect.front()), 0.001) << name;
        EXPECT_LT(std::abs(effect.back()), 0.001) << name;
    }
}

TEST(Mix, TheMusicLoopsWithoutAClick) {
    const Samples music = Load("music");
    ASSERT_GT(music.size(), channels * SampleCount(30));
    for (std::size_t channel = 0; channel < channels; ++channel) {
        // With two channels this reads size - 2 for the left and size - 1 for the right, the frame
        // played just before the jump back to the start.
        const double last = music[music.size() - channels + channel];
        EXPECT_NEAR(music[channel], last, 0.003);
    }
}

}  // namespace
}  // namespace synth
