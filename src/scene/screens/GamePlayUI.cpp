/*
 * Builds the row of counters and the pause button for a run, and hands the screen and the counters
 * to the managers; no binding here keeps them up to date.
 */
#include "scene/screens/Screens.h"

namespace scene {
namespace {

engine::Text& AddCounter(SceneObject& screen, const char* icon, float x, float width) {
    SceneObject& pill = AddFrame(screen, theme::pill, {x, topRowY}, {width, 100});
    // Centred 50 in from the pill's left end, half its height: for a width of 310, at 50 - 155 =
    // -105.
    AddPicture(pill, icon, {50 - width / 2, 0}, Vec2(104));
    return AddLabel(pill, "0", {42, 0}, theme::label, width - 135);
}

}  // namespace

void AddGamePlayUI(SceneObject& canvas, const Managers& managers) {
    SceneObject& screen = AddScreen(canvas, "gamePlayUI");
    managers.game.gamePlayUI = screen;
    managers.texts.duringEarned = AddCounter(screen, "coin", -361, 310);
    managers.texts.remainingSmashes = AddCounter(screen, "icon_smash", -70, 230);
    managers.texts.duringHeight = AddCounter(screen, "icon_height", 210, 290);
    // The action copies the struct of references, since the parameter may be gone by the time of a
    // press.
    AddIconButton(screen, "Pause", theme::blueButton, "icon_pause", {448, topRowY},
                  [managers] { managers.game.InGameSettings(); });
}

}  // namespace scene
