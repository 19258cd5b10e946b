/*
 * Builds the same how-to-play manual three times, for the main menu, for the pause menu and for
 * the first run. A fresh, inactive screen goes into FillManual, which adds the dialog, its five
 * steps and the closing button, and returns that same screen for the game manager to keep and
 * switch. The copies differ in their backdrop, in the button's face and in the call that closes
 * them.
 */
#include "scene/screens/Screens.h"

namespace scene {
namespace {

/// Returns the well for the step's pictures.
SceneObject& AddStep(SceneObject& dialog, int step, const char* heading, const char* explanation) {
    // Steps run downwards 240 apart, from 530 for step 0 to -430 for step 4. The wells are 220
    // high, so 20 is left between them, and the last one ends at -540, just above the closing
    // button's top edge at -575. A sixth step would need a taller dialog.
    const float y = 530 - 240 * static_cast<float>(step);
    theme::TextStyle headingStyle = theme::heading;
    theme::TextStyle bodyStyle = theme::caption;
    headingStyle.align = bodyStyle.align = engine::Align::Left;
    AddLabel(dialog, heading, {-40, y + 62}, headingStyle, 480);
    AddParagraph(dialog, explanation, {-40, y - 34}, bodyStyle, 480);
    // The well spans x from -435 to -65, so the text at -40 stands clear of it. Pictures added to
    // it are placed from its centre.
    return AddFrame(dialog, theme::inset, {-250, y}, {370, 220});
}

void AddSteps(SceneObject& dialog) {
    SceneObject& pull = AddStep(dialog, 0, "Pull", "Drag the gnome down in the slingshot, then let go.");
    AddPicture(pull, "slingshot", {-95, 0}, {108, 200});
    AddPicture(pull, "gnome_sit", {-95, 38}, {87, 110});
    // The drawing points right, as the steering step shows, so -90 turns it downwards.
    AddPicture(pull, "icon_arrow", {15, 0}, Vec2(90)).transform.rotation = -90;
    AddPicture(pull, "hand", {110, 0}, {110, 132});

    SceneObject& steer =
        AddStep(dialog, 1, "Steer", "While he falls, drag left and right anywhere on the screen.");
    AddPicture(steer, "gnome_dive", Vec2(0), {150, 190}).transform.rotation = 180;
    AddPicture(steer, "icon_arrow", {115, 0}, Vec2(90));
    AddPicture(steer, "icon_arrow", {-115, 0}, Vec2(90)).transform.scale.x = -1;

    SceneObject& smash =
        AddStep(dialog, 2, "Smash", "Each costs one smash and pays coins. Gold pays fivefold!");
    AddPicture(smash, "item_flowerpot", {-120, 0}, Vec2(130));
    AddPicture(smash, "item_pumpkin", {-3, 0}, Vec2(130));
    AddPicture(smash, "item_golden", {117, 0}, Vec2(130));

    SceneObject& dodge =
        AddStep(dialog, 3, "Dodge", "Thorns and bees stop the run. You keep the coins you have.");
    AddPicture(dodge, "item_thorns", {-85, 0}, Vec2(160));
    AddPicture(dodge, "bee_1", {85, 4}, Vec2(160));

    SceneObject& upgrade =
        AddStep(dialog, 4, "Upgrade", "Spend coins on more smashes and on higher, richer flights.");
    AddPicture(upgrade, "icon_smash", {-85, 0}, Vec2(164));
    AddPicture(upgrade, "icon_height", {85, 0}, Vec2(164));
}

SceneObject& FillManual(SceneObject& screen, const char* icon, const char* label,
                        std::function<void()> close) {
    SceneObject& dialog = AddDialog(screen, "How to play", -70, 1580, 1020);
    AddSteps(dialog);
    AddButton(dialog, {"CloseManual", theme::greenButton, {0, -645}, {560, 140}, icon, label},
              std::move(close));
    return screen;
}

}  // namespace

void AddManualScreens(SceneObject& canvas, const Managers& managers) {
    // The callbacks run after this function has returned. They hold the manager behind this
    // reference, not the Managers passed in.
    game::GameManager& game = managers.game;
    game.manualSettings = FillManual(AddGardenScreen(canvas, "manualSettings"), "icon_back", "Back",
                                     [&game] { game.BackToMainMenuFromSettings(); });
    game.inGameManual = FillManual(AddShadedScreen(canvas, "inGameManual"), "icon_back", "Back",
                                   [&game] { game.InGameSettings(); });
    game.firstInGameManual = FillManual(AddShadedScreen(canvas, "firstInGameManual"), "icon_play",
                                        "Let's go!", [&game] { game.ShowHideFirstManualInGame(false); });
}

}  // namespace scene
