#include "scene/looks/FadeIn.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

SceneObject& AddNoInternetScreen(SceneObject& canvas) {
    SceneObject& screen = AddGardenScreen(canvas, "noInternetConnectionScreen");
    screen.SetActive(true);
    AddPicture(screen, "logo", {0, 500}, {880, 309});

    // Most starts are over before this shows.
    SceneObject& notice = screen.AddChild("Notice");
    notice.Add<FadeIn>(0.6F);
    SceneObject& dialog = AddDialog(notice, "Connecting…", -190, 860);
    AddShowpiece(dialog, "cloud_signal", {0, 110}, 340);
    AddParagraph(dialog,
                 "Quorvel needs a connection to keep your coins safe. If this takes long, check your network "
                 "and start the game again.",
                 {0, -215}, theme::body, 740);
    return screen;
}

SceneObject& AddUpdateScreen(SceneObject& canvas, game::GameManager& game) {
    SceneObject& screen = AddGardenScreen(canvas, "requestUserToUpdateApplication");
    AddPicture(screen, "logo", {0, 500}, {880, 309});
    SceneObject& dialog = AddDialog(screen, "Time to update", -230, 940);
    AddShowpiece(dialog, "cloud_update", {0, 160}, 340);
    AddParagraph(dialog, "This version is too old to play. Your coins are waiting in the new one.", {0, -100},
                 theme::body, 740);
    Beckon(AddButton(
        dialog,
        {.name = "Store", .frame = theme::greenButton, .position = {0, -295}, .label = "Open the store"},
        [&game] { game.RedirectToAppStorePage(); }));
    return screen;
}

}  // namespace

void AddStartUpScreens(SceneObject& canvas, const Managers& managers) {
    managers.game.noInternetConnectionScreen = AddNoInternetScreen(canvas);
    managers.game.requestUserToUpdateApplication = AddUpdateScreen(canvas, managers.game);
}

}  // namespace scene
