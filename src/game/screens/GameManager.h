#pragma once

#include <initializer_list>
#include <string>

#include "game/SingleInstance.h"
#include "game/save/LocalSaveData.h"

namespace game {

/// Drives a run from the menu to the game over and back, and switches every screen and panel on the way.
class GameManager : public SingleInstance<GameManager> {
public:
    /// Run starts for each offer of a run without enemies.
    static constexpr int withoutEnemiesFreq = 3;

    Ref<SceneObject> noInternetConnectionScreen, mainMenuScreen, gamePlayUI, reviveScreen, gameOverScreen;
    Ref<SceneObject> settingsScreen, manualSettings, inGameSettings, inGameManual, firstInGameManual;
    Ref<SceneObject> notEnoughGoldPannel, connectionLost, requestUserToUpdateApplication, gameplayBackground;
    Ref<SceneObject> button_Revive, button_Triple, button_DeclineRevive, button_DeclineTriple,
        button_BackToMenu;
    Ref<SceneObject> info_OfferTriple, info_Tripled, title_HoldOn, withoutEnemiesScreen;
    /// The app store's scheme and host.
    std::string storeUrl;

    /// The coming run has no obstacles. It lasts until the return to the menu.
    bool withoutEnemies = false;

    // A run, and the rewards that advertisements grant in it.
    void StartGameButtonPressed();
    void ShowHideWithoutEnemies(bool status);
    void ShowHideFirstManualInGame(bool status);
    /// The gnome has hit an obstacle: offers a revive, or ends the run.
    void CheckReviveAD();
    void RevivePlayer();
    void GameOver();
    void GameOverTriple();
    void BackToMainMenu();
    void HideAllButtonsDuringAd();

    // Panels.
    void Settings();
    void GoToManual();
    void BackToMainMenuFromSettings();
    void InGameSettings();
    void BackToGameFromSettings();
    void GoToManualInGame();
    void NoGoldPannel();
    void CloseNoGoldPannel();

    // The ends of start-up.
    void InitializeGameContent();
    void RequestUserToUpdateApplication();
    void RedirectToAppStorePage();

    void OnCreate() override;

private:
    /// Makes sure that a run starts once and pays once.
    enum class Phase { Menu, Starting, Running, Over };
    using Screens = std::initializer_list<Ref<SceneObject>>;

    static inline int currentWithoutEnemiesCount = 0;

    static void ScreenOn(Screens screens);
    static void ScreenOff(Screens screens);
    static void RaycastOn(Screens screens);
    static void RaycastOff(Screens screens);
    static void SetPaused(bool paused);

    Task StartPlayProcedure();
    void CountWithoutEnemies();
    void ShowManualOnFirstRun();
    void ShowReviveOption();
    void CheckAD3X();
    Task CountInterAfterDelay();

    Phase phase = Phase::Menu;
    LocalSaveData localSaveData;
};

}  // namespace game
