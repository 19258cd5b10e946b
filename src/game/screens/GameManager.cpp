/*
 * Drives a round from the menu through play and revival to the game-over screen and back. `phase`
 * moves from Menu to Starting, Running and Over, and its checks make late or repeated calls
 * harmless to a round that has moved on. Each step switches screens and pauses or resumes the
 * game, while advertisements decide which offers appear. Delays on paused screens run in real
 * time.
 */
#include "game/screens/GameManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "game/Saturating.h"
#include "game/ads/Interstitial.h"
#include "game/ads/Rewarded.h"
#include "game/gifts/PopupGift.h"
#include "game/play/CameraFollowPlayer.h"
#include "game/play/LevelManager.h"
#include "game/play/PlayerEngine.h"
#include "game/play/PointSystem.h"
#include "game/save/CloudSaveSystem.h"
#include "game/save/LocalSaveSystem.h"
#include "game/screens/ActionTimer.h"
#include "game/screens/TextManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

using PlayerState = PlayerEngine::PlayerState;

constexpr int framesPerSecond = 60;
constexpr float secondsBeforeDecline = 3;
constexpr float secondsBeforeInterstitial = 3;

// Does nothing when there is no gnome.
void SetGnomeState(PlayerState state) {
    if (const Ref<PlayerEngine>& gnome = PlayerEngine::Instance()) gnome->currentState = state;
}

}  // namespace

void GameManager::OnCreate() {
    SingleInstance::OnCreate();
    currentWithoutEnemiesCount = 0;
    GetClock().targetFrameRate = framesPerSecond;
}

void GameManager::StartGameButtonPressed() {
    // Ignores further presses while the start is waiting for the offer screen to close, so a
    // single level is generated.
    if (phase != Phase::Menu) return;
    phase = Phase::Starting;
    StartTask(StartPlayProcedure());
}

Task GameManager::StartPlayProcedure() {
    CountWithoutEnemies();
    // Holds the start while the offer is open. If none was shown, the condition is already true.
    const auto offerClosed = Until([this] { return !withoutEnemiesScreen->IsActiveSelf(); });
    co_await offerClosed;

    phase = Phase::Running;
    ScreenOff({mainMenuScreen});
    ScreenOn({gamePlayUI, gameplayBackground});
    LevelManager::Instance()->GenerateLevel();
    TextManager::Instance()->RefreshGameplay();
    const AudioManager& audio = *AudioManager::Instance();
    audio.happyGnome->PlayOnce(audio.happyGnomeClip);
    CameraFollowPlayer::Instance()->Object().SetPosition(CameraFollowPlayer::startPosition);
    ShowManualOnFirstRun();
}

void GameManager::CountWithoutEnemies() {
    currentWithoutEnemiesCount = SaturatingAdd(currentWithoutEnemiesCount, 1);
    // Asked at every start, since asking is what loads the advertisement.
    if (!Rewarded::Instance()->CheckIfWithoutEnemiesReady()) return;
    // The count goes back to 0 only when the offer is shown. With a frequency of 3, the third
    // start shows it if an advertisement is ready; otherwise the count keeps growing and the next
    // start with one ready shows it.
    if (currentWithoutEnemiesCount < withoutEnemiesFreq) return;
    currentWithoutEnemiesCount = 0;
    ShowHideWithoutEnemies(true);
}

// The menu behind the offer stops taking input while the offer is up and takes it again
// afterwards.
void GameManager::ShowHideWithoutEnemies(bool status) {
    withoutEnemiesScreen->SetActive(status);
    (status ? RaycastOff : RaycastOn)({mainMenuScreen});
}

void GameManager::ShowManualOnFirstRun() {
    localSaveData = LocalSaveSystem::Load();
    if (!localSaveData.showTutorial) return;
    localSaveData.showTutorial = false;
    // Saved before the manual opens, so quitting while it is open does not bring it back at the
    // next run.
    LocalSaveSystem::Save(localSaveData);
    ShowHideFirstManualInGame(true);
}

// Showing pauses the game and moves input from the play screen to the manual; hiding reverses
// both.
void GameManager::ShowHideFirstManualInGame(bool status) {
    SetPaused(status);
    firstInGameManual->SetActive(status);
    RaycastOff({status ? gamePlayUI : firstInGameManual});
    RaycastOn({status ? firstInGameManual : gamePlayUI});
}

void GameManager::CheckReviveAD() {
    if (Rewarded::Instance()->CheckIfReviveReady()) return ShowReviveOption();
    GameOver();
}

void GameManager::ShowReviveOption() {
    SetPaused(true);
    ScreenOn({reviveScreen, button_Revive});
    ScreenOff({gamePlayUI, button_DeclineRevive});
    // The decline button was hidden just above and appears after three seconds, during which
    // reviving is the only button shown here.
    ActionTimer::Instance()->ActivateButtonWithDelay(button_DeclineRevive, secondsBeforeDecline);
    SetGnomeState(PlayerState::Frozen);
}

void GameManager::RevivePlayer() {
    spdlog::info("Revive Player Called.");
    if (phase != Phase::Running) return;  // Too late: the gnome is gone.
    SetPaused(false);
    ScreenOff({reviveScreen});
    ScreenOn({gamePlayUI});
    SetGnomeState(PlayerState::Falling);
    // The 1 is added to the stored count.
    StartTask(CloudSaveSystem::Instance()->SafeModify({{"RvCount", 1}}));
}

void GameManager::GameOver() {
    // Lets a round end only once, so its coins are not saved a second time.
    if (phase != Phase::Running) return;
    phase = Phase::Over;
    CameraFollowPlayer::Instance()->FollowPlayer(false);
    SetGnomeState(PlayerState::Frozen);
    SetPaused(true);
    // Clears the buttons and titles of both possible endings, including those left from an earlier
    // round; `CheckAD3X` then shows the ones that apply.
    ScreenOff({gameplayBackground, reviveScreen, gamePlayUI, button_BackToMenu, button_DeclineTriple,
               button_Triple, info_OfferTriple, title_HoldOn, info_Tripled});
    ScreenOn({gameOverScreen});
    LevelManager::Instance()->EraseLevel();
    PointSystem::Instance()->GameOverSaveDuringCoins();
    CheckAD3X();
    TextManager::Instance()->RefreshGameOver();
}

// Offers to triple the coins only when an advertisement is ready and there are coins, since three
// times 0 is still 0. With the offer, the interstitial is put off for three seconds; without it,
// the way back appears and the interstitial is tried at once.
void GameManager::CheckAD3X() {
    if (Rewarded::Instance()->CheckIfTripleReady() && PointSystem::Instance()->ProtectedDuringCurrency != 0) {
        ScreenOn({button_Triple, info_OfferTriple, title_HoldOn});
        ActionTimer::Instance()->ActivateButtonWithDelay(button_DeclineTriple, secondsBeforeDecline);
        StartTask(CountInterAfterDelay());
    } else {
        ScreenOn({button_BackToMenu});
        Interstitial::Instance()->TryPlayInter();
    }
}

Task GameManager::CountInterAfterDelay() {
    co_await RealSeconds(secondsBeforeInterstitial);
    // `GameOver` hid this button and the offer leaves it hidden until `GameOverTriple` shows it.
    // Finding it active therefore means the coins were tripled, and the interstitial is skipped.
    const bool tripled = button_BackToMenu->IsActiveSelf();
    if (!tripled) Interstitial::Instance()->TryPlayInter();
}

void GameManager::GameOverTriple() {
    ScreenOff({button_Triple, info_OfferTriple, title_HoldOn, button_DeclineTriple});
    ScreenOn({button_BackToMenu, info_Tripled});
    // Cancels the delayed decline button, which would otherwise appear after the offer was taken.
    // `CountInterAfterDelay` is not a task of the timer, so it runs on and makes its own check.
    ActionTimer::Instance()->StopAllTasks();
    PointSystem::Instance()->TripleAndSaveDuringCoins();
    TextManager::Instance()->RefreshGameOver();
}

void GameManager::BackToMainMenu() {
    phase = Phase::Menu;
    SetPaused(false);
    ScreenOff({gameOverScreen});
    ScreenOn({mainMenuScreen});
    // Clears what the finished round left behind, so that the next game-over screen does not start
    // from its coins or its tripling.
    PointSystem::Instance()->ProtectedDuringCurrency = 0;
    Rewarded::tripleRewardedThisSession = false;
    TextManager::Instance()->RefreshMenu();
    withoutEnemies = false;
    PopupGift::Instance()->TryOpenPopupGift();
}

void GameManager::HideAllButtonsDuringAd() {
    ScreenOff({button_Revive, button_Triple, button_DeclineRevive, button_DeclineTriple});
}

}  // namespace game
