/*
 * Paints a world into a surface in memory, shrinks it and writes it as a PNG. The surface, the
 * renderer that draws into it and the painter that refers to the renderer are made in that order
 * and kept for later saves. A sprite that fails makes PaintFrame throw, before any file is
 * written.
 */
#include "platform/drawing/Screenshots.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/drawing/SdlPainter.h"

namespace platform {
namespace {

/// The software renderer places everything on whole pixels, so it draws larger and the result is shrunk.
constexpr int oversampling = 2;

}  // namespace

Screenshots::Screenshots(const Assets& assets, glm::ivec2 pixels)
    : canvas(MakeSurface(pixels.x * oversampling, pixels.y * oversampling)),
      renderer(Own(SDL_CreateSoftwareRenderer(canvas.get()), "Cannot draw screenshots")),
      painter(std::make_unique<SdlPainter>(*renderer, assets, engine::Rgb(0x000000))) {}

// Defined here because the header only declares SdlPainter, which unique_ptr must see whole to
// delete it.
Screenshots::~Screenshots() = default;

void Screenshots::Save(engine::World& world, const std::filesystem::path& file) {
    painter->PaintFrame([&] { world.Draw(*painter); });
    // SDL may still hold queued drawing, which must reach the canvas before its pixels are read.
    SDL_RenderFlush(renderer.get());

    const Owned<SDL_Surface> shrunk = MakeSurface(canvas->w / oversampling, canvas->h / oversampling);
    SDL_SoftStretchLinear(canvas.get(), nullptr, shrunk.get(), nullptr);
    const std::string problem = fmt::format("Cannot write {}", file.string());
    // RGB24 has no alpha, so the file cannot come out partly transparent.
    const auto opaque = Own(SDL_ConvertSurfaceFormat(shrunk.get(), SDL_PIXELFORMAT_RGB24, 0), problem);
    if (IMG_SavePNG(opaque.get(), file.c_str()) != 0) ThrowSdlError(problem);
}

}  // namespace platform
