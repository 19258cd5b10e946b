/*
 * Mutes or unmutes the sources, remembers the new status for the next press, then saves it and
 * swaps the menu's image.
 */
#include "game/sound/SoundManager.h"

#include "game/save/LocalSaveSystem.h"

namespace game {

void SoundManager::Change_Sounds_Mute_Status_To_(bool status) {
    for (engine::AudioSource* source : Object().GetAllBelow<engine::AudioSource>()) source->SetMuted(status);
    backgroundMusic->SetMuted(status);
    currentSoundsMuteStatus = status;

    // The load keeps the other saved fields from being overwritten with old ones.
    saveData = LocalSaveSystem::Load();
    saveData.userSoundMutePrefrence = status;
    LocalSaveSystem::Save(saveData);
    menuSoundStatusImage->sprite = status ? soundOffsprite : soundOnsprite;
}

}  // namespace game
