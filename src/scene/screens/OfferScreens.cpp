/*
 * Lays out the three screens on which the player may watch an ad for a reward or turn it down.
 * Each builder adds an inactive screen, hands it to the game manager together with any parts that
 * need switching, and binds the watch button to the rewarded ads and the other buttons to the game
 * manager. Nothing here decides when a screen or a button appears.
 */
#include "scene/looks/PopIn.h"
#include "scene/screens/Screens.h"

// The three offers of a run. Each declines from below its panel, which so looks whole while that button
// waits.
namespace scene {
namespace {

SceneObject& AddWatchButton(SceneObject& dialog, const char* name, const char* label, float y,
                            std::function<void()> watch) {
    return Beckon(AddButton(dialog, {name, theme::orangeButton, {0, y}, {680, 160}, "icon_video", label},
                            std::move(watch)));
}

// Its parent is the screen and not the dialog, so y counts from the screen's centre, and the
// button needs a PopIn of its own. Callers place it 100 below the panel's lower edge: a panel at
// 70 that is 860 high ends at 70 - 430 = -360, so its button goes to -460. Whoever moves or
// resizes a panel must move this button too.
SceneObject& AddDeclineButton(SceneObject& screen, const char* name, float y, std::function<void()> decline) {
    SceneObject& button = AddButton(screen, {name, theme::plainButton, {0, y}, {460, 130}, "", "No thanks"},
                                    std::move(decline));
    button.Add<PopIn>();
    return button;
}

SceneObject& AddOfferDialog(SceneObject& screen, const char* title, const char* sprite, const char* pitch,
                            float y) {
    SceneObject& dialog = AddDialog(screen, title, y, 860);
    AddShowpiece(dialog, sprite, {0, 150}, 310);
    AddParagraph(dialog, pitch, {0, -80}, theme::body, 720);
    return dialog;
}

}  // namespace

void AddWithoutEnemiesScreen(SceneObject& canvas, const Managers& managers) {
    SceneObject& screen = AddShadedScreen(canvas, "withoutEnemiesScreen");
    managers.game.withoutEnemiesScreen = screen;
    SceneObject& dialog = AddOfferDialog(screen, "Clear skies?", "no_enemies",
                                         "Watch an ad, and this run will have no bees and no thorns.", 70);
    // The callback copies managers, so it does not depend on the caller's parameter still being
    // there when the press comes.
    AddWatchButton(dialog, "WithoutEnemies", "No enemies", -260,
                   [managers] { managers.rewarded.OnWithoutEnemiesPressed(); });
    AddDeclineButton(screen, "DeclineWithoutEnemies", -460,
                     [managers] { managers.game.ShowHideWithoutEnemies(false); });
}

void AddReviveScreen(SceneObject& canvas, const Managers& managers) {
    game::GameManager& game = managers.game;
    SceneObject& screen = AddBlockingScreen(canvas, "reviveScreen");
    game.reviveScreen = screen;
    // Unshaded and low on the screen, so that the dizzy gnome shows above it.
    SceneObject& dialog = AddOfferDialog(screen, "Ouch!", "heart",
                                         "Watch an ad to dust yourself off and dive on from here.", -290);
    game.button_Revive = AddWatchButton(dialog, "Revive", "Revive", -260,
                                        [managers] { managers.rewarded.OnReviveButtonPressed(); });
    game.button_DeclineRevive = AddDeclineButton(screen, "DeclineRevive", -820, [&game] { game.GameOver(); });
}

void AddGameOverScreen(SceneObject& canvas, const Managers& managers) {
    game::GameManager& game = managers.game;
    SceneObject& screen = AddGardenScreen(canvas, "gameOverScreen");
    game.gameOverScreen = screen;
    AddPicture(screen, "gnome_sit", {-385, -690}, {255, 323});
    SceneObject& dialog = AddDialog(screen, "Touchdown!", 100, 1100);
    // AddDialog has already put the "Touchdown!" ribbon in this very place and size. This second
    // one is handed over so that the game can switch it.
    game.title_HoldOn = AddRibbon(dialog, "Hold on!");
    AddShowpiece(dialog, "coin_pile", {0, 245}, 370);
    AddLabel(dialog, "COINS EARNED", {0, 22}, theme::caption, 680);
    managers.texts.gameoverEarnedCoins = AddCoinWell(dialog, {0, -90});

    // This line and the next share one spot, and so do the triple and continue buttons at -372, so
    // one of each pair has to be hidden while the other shows. Object() gives the scene object
    // behind the text, since that is what gets switched.
    game.info_OfferTriple =
        AddLabel(dialog, "Watch an ad to triple your coins", {0, -228}, theme::body, 740).Object();
    game.info_Tripled = AddLabel(dialog, "Your coins are tripled!", {0, -228}, theme::goodNews, 740).Object();
    game.button_Triple = AddWatchButton(dialog, "Triple", "Coins ×3", -372,
                                        [managers] { managers.rewarded.OnTripleButtonPressed(); });
    game.button_BackToMenu =
        AddButton(dialog, {"BackToMenu", theme::greenButton, {0, -372}, {680, 160}, "icon_home", "Continue"},
                  [&game] { game.BackToMainMenu(); });
    game.button_DeclineTriple =
        AddDeclineButton(screen, "DeclineTriple", -550, [&game] { game.BackToMainMenu(); });
}

}  // namespace scene
