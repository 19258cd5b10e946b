/*
 * Moves between screens with two separate switches: whether an object is active, and whether its
 * raycaster takes taps. A handler that replaces one screen with another hides the old one, shows
 * the new one, then hands over the taps in the same way. InGameSettings also stops time and
 * BackToGameFromSettings restarts it; between them gamePlayUI stays active and loses only its
 * taps.
 */
#include "engine/core/Application.h"
#include "engine/input/Raycaster.h"
#include "game/save/DataSyncBuffer.h"
#include "game/screens/GameManager.h"
#include "game/screens/TextManager.h"

namespace game {

void GameManager::ScreenOn(Screens screens) {
    for (const auto& screen : screens) screen->SetActive(true);
}

void GameManager::ScreenOff(Screens screens) {
    for (const auto& screen : screens) screen->SetActive(false);
}

// An object passed here needs a Raycaster of its own; being active does not give it taps.
void GameManager::RaycastOn(Screens screens) {
    for (const auto& screen : screens) screen->Get<engine::Raycaster>()->SetEnabled(true);
}

void GameManager::RaycastOff(Screens screens) {
    for (const auto& screen : screens) screen->Get<engine::Raycaster>()->SetEnabled(false);
}

void GameManager::SetPaused(bool paused) {
    DataSyncBuffer::Instance()->SetTimeScale(paused ? 0 : 1);
}

void GameManager::Settings() {
    // The menu takes taps for the rest of the frame that closes an offer, and the way back from the settings
    // would then put it over the run for good.
    if (phase != Phase::Menu) return;
    ScreenOff({mainMenuScreen});
    ScreenOn({settingsScreen});
    RaycastOn({settingsScreen});
    RaycastOff({mainMenuScreen});
}

void GameManager::GoToManual() {
    ScreenOff({settingsScreen});
    ScreenOn({manualSettings});
    RaycastOn({manualSettings});
    RaycastOff({settingsScreen});
}

void GameManager::BackToMainMenuFromSettings() {
    ScreenOff({settingsScreen, manualSettings});
    ScreenOn({mainMenuScreen});
    RaycastOn({mainMenuScreen});
    RaycastOff({settingsScreen, manualSettings});
}

// Can be entered from the run or from inGameManual, so it hides the manual and pauses whichever it
// was.
void GameManager::InGameSettings() {
    SetPaused(true);
    ScreenOff({inGameManual});
    ScreenOn({inGameSettings});
    RaycastOn({inGameSettings});
    RaycastOff({inGameManual, gamePlayUI});
}

// Does not touch inGameManual, so the manual has to be left through InGameSettings first.
void GameManager::BackToGameFromSettings() {
    SetPaused(false);
    ScreenOff({inGameSettings});
    RaycastOff({inGameSettings});
    RaycastOn({gamePlayUI});
}

void GameManager::GoToManualInGame() {
    ScreenOff({inGameSettings});
    ScreenOn({inGameManual});
    RaycastOn({inGameManual});
    RaycastOff({inGameSettings});
}

// Nothing beneath is hidden or loses its taps, so CloseNoGoldPannel has nothing to restore.
void GameManager::NoGoldPannel() {
    ScreenOn({notEnoughGoldPannel});
    RaycastOn({notEnoughGoldPannel});
}

void GameManager::CloseNoGoldPannel() {
    ScreenOff({notEnoughGoldPannel});
    RaycastOff({notEnoughGoldPannel});
}

void GameManager::InitializeGameContent() {
    ScreenOff({noInternetConnectionScreen});
    ScreenOn({mainMenuScreen});
    TextManager::Instance()->RefreshMenu();
}

void GameManager::RequestUserToUpdateApplication() {
    ScreenOn({requestUserToUpdateApplication});
}

void GameManager::RedirectToAppStorePage() {
    const engine::Application& application = engine::Application::Current();
    // The path starts with a slash, so storeUrl must end at the host without one.
    application.openWebPage(storeUrl + "/store/apps/details?id=" + application.identifier);
}

}  // namespace game
