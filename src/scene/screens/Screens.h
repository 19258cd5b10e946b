#pragma once

#include "game/save/DataSyncBuffer.h"
#include "scene/Managers.h"
#include "scene/widgets/Widgets.h"
#include "services/ads/HouseAds.h"
#include "services/consent/HouseConsent.h"

// Each of these lays out its screens on a canvas, binds their buttons, and hands the managers the objects
// that they switch and the texts that they write.
namespace scene {

void AddStartUpScreens(SceneObject& canvas, const Managers& managers);
void AddMainMenu(SceneObject& canvas, const Managers& managers, bool tester);
void AddFreeGiftScreen(SceneObject& canvas, const Managers& managers);
void AddPopupGiftScreen(SceneObject& canvas, const Managers& managers);
void AddWithoutEnemiesScreen(SceneObject& canvas, const Managers& managers);
void AddGamePlayUI(SceneObject& canvas, const Managers& managers);
void AddReviveScreen(SceneObject& canvas, const Managers& managers);
void AddGameOverScreen(SceneObject& canvas, const Managers& managers);
void AddSettingsScreens(SceneObject& canvas, const Managers& managers);
void AddManualScreens(SceneObject& canvas, const Managers& managers);

void AddConsentScreens(SceneObject& canvas, services::HouseConsent& consent);
void AddNotSavedNotice(SceneObject& canvas, game::TroubleReport& report);
void AddAdScreens(SceneObject& canvas, services::HouseAds& ads);
game::DataSyncBuffer& AddSyncOverlay(SceneObject& canvas, const Managers& managers);

}  // namespace scene
