/*
 * Builds the two screens that can stand between the player and the main menu: one for a start that
 * is waiting or has failed, and one for a version that is too old. The first follows the trouble
 * report through a binding, which picks the panel and words its text. The second is fixed and
 * leads to the store. Both are handed to the game manager.
 */
#include "scene/TroubleWords.h"
#include "scene/looks/Binding.h"
#include "scene/looks/FadeIn.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

std::string Explain(const services::Trouble& trouble) {
    const TroubleWords words = WordsFor(trouble);
    return words.cause + "\n" + words.remedy;
}

SceneObject& AddNoInternetScreen(SceneObject& canvas, game::TroubleReport& report) {
    SceneObject& screen = AddGardenScreen(canvas, "noInternetConnectionScreen");
    // AddScreen leaves every screen inactive, but this one has to stand from the very start.
    screen.SetActive(true);
    // The logo hangs on the screen and not on the notice, so the notice's fade does not hold it
    // back.
    AddPicture(screen, "logo", {0, 500}, {880, 309});

    // Most starts are over before this shows.
    SceneObject& notice = screen.AddChild("Notice");
    notice.Add<FadeIn>(0.6F);
    SceneObject& waiting = AddDialog(notice, "Connecting…", -190, 860);
    AddShowpiece(waiting, "cloud_signal", {0, 110}, 340);
    engine::Text& whyWaiting = AddParagraph(waiting, "", {0, -215}, theme::body, 810);
    SceneObject& stopped = AddDialog(notice, "Cannot start", -190, 860);
    AddPicture(stopped, "gnome_dizzy", {0, 130}, {255, 323});
    engine::Text& whyStopped = AddParagraph(stopped, "", {0, -200}, theme::body, 810);

    // Both panels lie in the same place and this shows exactly one of them, with a stop taking
    // precedence over a delay. It sits on the screen, which stays active when a panel is switched
    // off. Everything it captures is itself a reference to something outside this call; a plain
    // local captured this way would dangle.
    screen.Add<Binding>([&] {
        const auto& stop = report.Current(game::TroubleReport::Effect::StartUpStopped);
        stopped.SetActive(stop.has_value());
        waiting.SetActive(!stop);
        if (stop) return whyStopped.SetText(Explain(*stop) + "\nThen start the game again.");
        const auto& delay = report.Delay();
        whyWaiting.SetText(delay ? Explain(*delay) + "\nQuorvel keeps trying."
                                 : "Quorvel is fetching your saved game.");
    });
    return screen;
}

SceneObject& AddUpdateScreen(SceneObject& canvas, game::GameManager& game) {
    SceneObject& screen = AddGardenScreen(canvas, "requestUserToUpdateApplication");
    AddPicture(screen, "logo", {0, 500}, {880, 309});
    SceneObject& dialog = AddDialog(screen, "Time to update", -230, 940);
    AddShowpiece(dialog, "cloud_update", {0, 160}, 340);
    AddParagraph(dialog, "This version is too old to play. Your coins are waiting in the new one.", {0, -100},
                 theme::body, 740);
    // This is the screen's one button, so the screen itself offers no way on into the game.
    Beckon(AddButton(
        dialog,
        {.name = "Store", .frame = theme::greenButton, .position = {0, -295}, .label = "Open the store"},
        [&game] { game.RedirectToAppStorePage(); }));
    return screen;
}

}  // namespace

void AddStartUpScreens(SceneObject& canvas, const Managers& managers) {
    managers.game.noInternetConnectionScreen = AddNoInternetScreen(canvas, managers.trouble);
    managers.game.requestUserToUpdateApplication = AddUpdateScreen(canvas, managers.game);
}

}  // namespace scene
