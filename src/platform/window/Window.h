#pragma once

#include "engine/core/World.h"
#include "engine/drawing/Color.h"
#include "platform/system/Assets.h"
#include "platform/system/Sdl.h"

namespace platform {

class SdlPainter;

/// The game's resizable portrait window. It appears with the first frame drawn, so it is never seen empty.
class Window {
public:
    /// `barColor` fills what the logical screen leaves of the window. Throws when there is no display.
    Window(const Assets& assets, engine::Color barColor);
    ~Window();

    /// Throws when a sprite cannot be read.
    void Draw(engine::World& world);

    bool IsMinimised() const;
    /// From the window's coordinates, which on a HiDPI display are not pixels, to the logical screen.
    engine::Vec2 ToScreen(engine::Vec2 windowPoint) const;

private:
    /// SDL's connection to the display, which also turns SIGINT and SIGTERM into a request to quit.
    struct Video {
        Video();
        ~Video();
    };

    Video video;
    Owned<SDL_Window> window;
    Owned<SDL_Renderer> renderer;
    std::unique_ptr<SdlPainter> painter;
    bool hasAppeared = false;
};

}  // namespace platform
