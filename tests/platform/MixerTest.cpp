/*
 * Drives the mixer on SDL's dummy audio driver and reads the result back from SDL_mixer's global
 * state. Opening takes two steps, and what is played or muted before FinishOpening must still hold
 * after it.
 */
#include "platform/audio/Mixer.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr int allChannels = -1;
// Only the addresses of these two are used, to tell whose sound is played, muted or stopped.
constexpr int music = 0;
constexpr int effects = 1;

TEST(MixerTest, WhatWasAskedWhileOpeningHoldsAndMusicOutlastsAFloodOfEffects) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer(Assets::Find());
    mixer.Play({&music, "music", true, false});
    mixer.SetMuted(&music, true);
    mixer.FinishOpening();
    // A volume of -1 asks for the current one without changing it.
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);

    for (int count = 0; count < 100; ++count) mixer.Play({&effects, "smash", true, false});
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    mixer.Stop(&effects);
    EXPECT_EQ(Mix_Playing(allChannels), 0);
    EXPECT_TRUE(Mix_PlayingMusic());

    mixer.SetSuspended(true);
    // Started while suspended, so it has to begin paused.
    mixer.Play({&effects, "smash", false, false});
    EXPECT_EQ(Mix_Paused(allChannels), 1);
    EXPECT_TRUE(Mix_PausedMusic());
    mixer.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(allChannels), 0);
    EXPECT_FALSE(Mix_PausedMusic());

    mixer.Stop(&music);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST(MixerTest, WithoutADeviceItIsSilent) {
    // SDL has no audio driver of this name, so no device can be opened.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Mixer mixer(Assets::Find());
    mixer.FinishOpening();
    mixer.Play({&music, "music", true, false});

    EXPECT_FALSE(Mix_QuerySpec(nullptr, nullptr, nullptr));
}

}  // namespace
}  // namespace platform
