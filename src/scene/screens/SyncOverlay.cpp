#include "engine/drawing/Gradient.h"
#include "engine/drawing/Screen.h"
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
    auto& overlay = canvas.Add<game::DataSyncBuffer>();
    overlay.bufferCanvas = screen;
    overlay.rotatingBuffer = AddPicture(card, "spinner", {0, 65}, Vec2(200));
    AddLabel(card, "One moment…", {0, -110}, theme::heading, 440);

    SceneObject& connectionLost = screen.AddChild("connectionLost", {0, -350});
    connectionLost.Add<FadeIn>(2.5F);
    AddParagraph(AddFrame(connectionLost, theme::card, Vec2(0), {860, 190}),
                 "Waiting for the connection. Keep the game open, and it will go on by itself.", {0, 5},
                 theme::body, 780);
    managers.game.connectionLost = connectionLost;
    return overlay;
}

}  // namespace scene
