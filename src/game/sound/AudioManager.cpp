/*
 * Keeps the mute buttons, the audio sources and the saved setting in step. Both public methods
 * load the setting, then pass through ApplyAndSave, which also writes it back when nothing has
 * changed.
 */
#include "game/sound/AudioManager.h"

#include "game/save/LocalSaveSystem.h"

namespace game {

void AudioManager::SetMusicVolume() {
    saveData = LocalSaveSystem::Load();
    ApplyAndSave();
}

void AudioManager::MuteToggle() {
    // Loading afresh picks up a setting that SoundManager has saved since.
    saveData = LocalSaveSystem::Load();
    saveData.userSoundMutePrefrence = !saveData.userSoundMutePrefrence;
    ApplyAndSave();
}

void AudioManager::ApplyAndSave() {
    const bool muted = saveData.userSoundMutePrefrence;
    const engine::Color tint = muted ? engine::Color(0.5F, 0.5F, 0.5F, 1) : engine::Color(1);
    for (const auto& button : {button1, button2}) button->colors.normal = tint;
    for (const auto& source : {smash, collect, happyGnome, slingSound, background}) source->SetMuted(muted);
    LocalSaveSystem::Save(saveData);
}

}  // namespace game
