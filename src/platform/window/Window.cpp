/*
 * Opens the window, its renderer and its painter, and shows the world through them. The window
 * starts hidden at a size that suits the desktop, and the first Draw reveals it once a frame has
 * been painted. Pointer positions take the opposite way, from window units through pixels to the
 * logical screen.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <utility>

#include "engine/core/Application.h"
#include "platform/drawing/SdlPainter.h"

namespace platform {
namespace {

constexpr glm::ivec2 preferredSize(540, 960);
constexpr glm::ivec2 smallestSize(180, 320);
/// Left free above the window for its title bar.
constexpr int titleBarRoom = 64;
constexpr glm::ivec2 iconSize(128);

glm::ivec2 SizeThatFitsDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return preferredSize;
    // A usable desktop of 1366 by 728 leaves 664 rows, which clamps to 540 by 664 before Letterbox
    // settles the shape.
    const glm::ivec2 room(desktop.w, desktop.h - titleBarRoom);
    return Letterbox(glm::clamp(room, smallestSize, preferredSize)).size;
}

Owned<SDL_Window> OpenWindow() {
    const glm::ivec2 size = SizeThatFitsDesktop();
    return Own(SDL_CreateWindow(engine::Application::Current().productName.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               "Cannot open a window");
}

}  // namespace

// Hints come before the video subsystem starts, because SDL picks its driver at that moment.
Window::Video::Video() {
#ifdef __linux__
    // Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL holds the screensaver off unless told otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ThrowSdlError(
            "There is no display to open a window on (start the game from a desktop, or set DISPLAY)");
    }
    SDL_StopTextInput();  // Or a touch screen would bring up its keyboard.
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration and destroyed in reverse: the painter and
// renderer go before the window, and the video subsystem closes last.
Window::Window(const Assets& assets, engine::Color barColor)
    : window(OpenWindow()),
      renderer(
          Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC), "Cannot draw in the window")),
      painter(std::make_unique<SdlPainter>(*renderer, assets, barColor)) {
    SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
    // SDL copies the icon, so the temporary surface may go at the end of the statement.
    SDL_SetWindowIcon(window.get(), SvgFile(assets.Drawing("app_icon")).Rasterise(iconSize).get());
}

// Defaulted here, where SdlPainter is a complete type, as the unique_ptr needs to delete it.
Window::~Window() = default;

void Window::Draw(engine::World& world) {
    painter->PaintFrame([&] { world.Draw(*painter); });
    // Reached only after painting has succeeded, so a first frame that throws leaves the window
    // hidden.
    const bool isFirst = !std::exchange(hasAppeared, true);
    if (isFirst) SDL_ShowWindow(window.get());
    SDL_RenderPresent(renderer.get());
    if (isFirst) spdlog::info("The first frame is on screen");
}

bool Window::IsMinimised() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

engine::Vec2 Window::ToScreen(engine::Vec2 windowPoint) const {
    glm::ivec2 points(1);
    glm::ivec2 pixels(1);
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GetRendererOutputSize(renderer.get(), &pixels.x, &pixels.y);
    // In a window of 540 by 960 units backed by 1080 by 1920 pixels, the point (100, 200) becomes
    // pixel (200, 400) before the letterbox is taken into account.
    return Letterbox(pixels).ToScreen(windowPoint * engine::Vec2(pixels) / engine::Vec2(points));
}

}  // namespace platform
