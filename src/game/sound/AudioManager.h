#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/input/Button.h"
#include "game/SingleInstance.h"
#include "game/save/LocalSaveData.h"

namespace game {

/// The game's sources and clips, which others play directly, and the saved mute setting that governs them.
class AudioManager : public SingleInstance<AudioManager> {
public:
    Ref<engine::AudioSource> background, smash, collect, happyGnome, slingSound;
    std::string smashClip, collectClip, happyGnomeClip, slingSoundClip, upgradeClip;
    /// The two mute buttons, which go grey while the sound is off.
    Ref<engine::Button> button1, button2;

    /// Applies the saved setting.
    void SetMusicVolume();
    void MuteToggle();

    void OnStart() override { SetMusicVolume(); }

private:
    void ApplyAndSave();

    LocalSaveData saveData;
};

}  // namespace game
