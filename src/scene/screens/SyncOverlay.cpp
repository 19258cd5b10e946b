/*
 * Builds the overlay that blocks the game while data is being synced: a card with a spinner, and
 * below it a notice that explains a long wait. The parts are handed to the DataSyncBuffer that is
 * returned, and the notice also goes to the game manager.
 */
#include "engine/drawing/Gradient.h"
#include "engine/drawing/Screen.h"
#include "scene/TroubleWords.h"
#include "scene/looks/Binding.h"
#include "scene/looks/FadeIn.h"
#include "scene/screens/Screens.h"

namespace scene {

game::DataSyncBuffer& AddSyncOverlay(SceneObject& canvas, const Managers& managers) {
    canvas.KeepRunningWhileSuspended();
    SceneObject& screen = AddBlockingScreen(canvas, "bufferCanvas");
    // It blocks at once, but a quick save is over before anything shows.
    screen.Add<FadeIn>(0.35F);
    screen.Add<engine::Gradient>(engine::screen::size, theme::shade, theme::shade);

    SceneObject& card = AddFrame(screen, theme::panel, Vec2(0), {560, 480});
    // It sits on the canvas because the screen starts inactive. Its fields are filled in after
    // Add, so its constructor cannot use them.
    auto& overlay = canvas.Add<game::DataSyncBuffer>();
    overlay.bufferCanvas = screen;
    overlay.rotatingBuffer = AddPicture(card, "spinner", {0, 65}, Vec2(200));
    AddLabel(card, "One moment…", {0, -110}, theme::heading, 440);

    SceneObject& connectionLost = screen.AddChild("connectionLost", {0, -375});
    // Far longer than the screen's own 0.35, so the card comes first and the explanation follows
    // only when the wait drags on.
    connectionLost.Add<FadeIn>(2.5F);
    engine::Text& why = AddParagraph(AddFrame(connectionLost, theme::card, Vec2(0), {920, 240}), "", {0, 5},
                                     theme::body, 840);
    connectionLost.Add<Binding>([&why, &report = managers.trouble] {
        const auto& delay = report.Delay();
        why.SetText((delay ? WordsFor(*delay).cause : "This is taking a while.") +
                    "\nKeep the game open. It will go on by itself as soon as it can.");
    });
    managers.game.connectionLost = connectionLost;
    return overlay;
}

}  // namespace scene
