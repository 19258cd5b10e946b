#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/drawing/Image.h"
#include "game/SingleInstance.h"
#include "game/save/LocalSaveData.h"

namespace game {

/// A mute switch for the sources on and below its own object, independent of `AudioManager`. It writes the
/// saved setting but never reads it, so its first press always mutes.
class SoundManager : public SingleInstance<SoundManager> {
public:
    Ref<engine::AudioSource> backgroundMusic, startGameSound, exampleSound;
    Ref<engine::Image> menuSoundStatusImage;
    std::string soundOnsprite, soundOffsprite;

    void PlayStartGameSound() { startGameSound->Play(); }
    void PlayExampleSoundSound() { exampleSound->Play(); }
    void MuteSoundsButtonPressed() { Change_Sounds_Mute_Status_To_(!currentSoundsMuteStatus); }

private:
    void Change_Sounds_Mute_Status_To_(bool status);

    LocalSaveData saveData;
    bool currentSoundsMuteStatus = false;
};

}  // namespace game
