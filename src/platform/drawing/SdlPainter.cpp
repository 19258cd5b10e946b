/*
 * Turns drawing on the logical screen into meshes in the output. PaintFrame settles the scale
 * first, then runs the caller's drawing, which fetches pictures from the caches at `rasterScale`
 * and carries them to the output at `scale`. The two differ while a new size settles, and pictures
 * are stretched meanwhile. Positions from the last frame decide what is snapped to whole pixels,
 * and a sprite's error is held until the frame ends.
 */
#include "platform/drawing/SdlPainter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/drawing/Mesh.h"
#include "platform/drawing/SdlColor.h"

namespace platform {

using engine::Affine;
using engine::Color;
using engine::Vec2;

SdlPainter::SdlPainter(SDL_Renderer& target, const Assets& assets, Color colorOfBars)
    : renderer(target), barColor(colorOfBars), typeface(assets.Typeface()), sprites(target, assets) {}

void SdlPainter::PaintFrame(const std::function<void()>& paint) {
    glm::ivec2 output(0);
    SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
    const Letterbox letterbox(output);
    // Must come before `paint`, since it may empty the caches whose textures are being drawn.
    FollowScale(letterbox.scale);

    // Even without a GPU, clearing everything costs no more than filling the bars alone.
    const SDL_Color bars = ToSdl(barColor);
    SDL_SetRenderDrawColor(&renderer, bars.r, bars.g, bars.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer);
    const SDL_Rect viewport{letterbox.origin.x, letterbox.origin.y, letterbox.size.x, letterbox.size.y};
    // From here on SDL counts from the letterbox's corner and clips to it, so no transform adds
    // the origin.
    SDL_RenderSetViewport(&renderer, &viewport);

    // Swapping before clearing keeps last frame's places and reuses the memory of both lists.
    places.swap(previousPlaces);
    places.clear();
    paint();
    texts.EndFrame();
    // Emptied as it is thrown, so that the next frame does not fail for the same error.
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
}

void SdlPainter::FollowScale(float outputScale) {
    // The frame that brings a new scale counts as 0, so the pictures are remade in the eleventh
    // frame at it. Going back to `rasterScale` sooner remakes nothing.
    framesAtScale = outputScale == scale ? std::min(framesAtScale + 1, framesToSettle) : 0;
    scale = outputScale;
    const bool isFirstFrame = rasterScale == 0;
    if (rasterScale == scale || (framesAtScale < framesToSettle && !isFirstFrame)) return;
    rasterScale = scale;
    sprites.Clear();
    texts.Clear();
}

glm::ivec2 SdlPainter::RasterSize(Vec2 size) const {
    // Rounded up, so that a backdrop as wide as the screen still reaches both edges.
    constexpr float roundingError = 0.01F;
    // At least one pixel each way. A size of 10.2 at scale 2 gives 20.4, so 21.
    return glm::max(glm::ceil(size * rasterScale - roundingError), 1.0F);
}

Affine SdlPainter::ToOutput(const Affine& placement, Vec2 corner) {
    // Read from the right: raster pixels become logical units from `corner`, are placed, then
    // scaled to the output. At scale 3 with pictures made for 2, a raster pixel covers 1.5.
    Affine toOutput = engine::MakeAffine(Vec2(0), 0, Vec2(scale)) * placement *
                      engine::MakeAffine(corner / rasterScale, 0, Vec2(1 / rasterScale));
    // What rests upright is sharpest on whole pixels. What moves would go in visible steps on them.
    const Vec2 place = places.emplace_back(placement[2]);
    const bool isUpright = placement[0].y == 0 && placement[1].x == 0;
    // Compared in logical units, so resizing the output does not count as moving. Only the
    // position is matched, whatever stood there.
    if (isUpright && std::ranges::find(previousPlaces, place) != previousPlaces.end()) {
        toOutput[2] = glm::floor(toOutput[2] + 0.5F);
    }
    return toOutput;
}

void SdlPainter::FillGradient(Vec2 size, const Affine& placement, Color top, Color bottom) {
    RenderGradient(renderer, size, engine::MakeAffine(Vec2(0), 0, Vec2(scale)) * placement, top, bottom);
}

void SdlPainter::DrawSprite(std::string_view sprite, Vec2 size, float border, const Affine& placement,
                            Color tint) {
    if (size.x <= 0 || size.y <= 0) return;
    try {
        if (border > 0) return DrawNineSlice(sprite, size, border, placement, tint);
        const Texture& texture = sprites.Get(sprite, RasterSize(size));
        // Centred by the texture's own size, which rounding may have made larger than `size`.
        DrawWhole(texture, ToOutput(placement, texture.Size() / -2.0F), tint);
    } catch (const std::runtime_error&) {
        failure = std::current_exception();  // The engine would log it and go on, frame after frame.
    }
}

void SdlPainter::DrawGlyphs(std::span<const Glyph> glyphs, const GlyphStyle& style, const Affine& placement) {
    if (const auto& label = texts.Get(glyphs, style, rasterScale)) {
        DrawWhole(label->texture, ToOutput(placement, label->corner), style.tint);
    }
}

void SdlPainter::DrawNineSlice(std::string_view sprite, Vec2 size, float border, const Affine& placement,
                               Color tint) {
    // Borders too wide for the size shrink alike on both axes. A border of 20 in a width of 30
    // gives 0.75, so both corners take 15.
    const float shrink = std::min({1.0F, size.x / (2 * border), size.y / (2 * border)});
    const Texture& texture = sprites.Get(sprite, RasterSize(sprites.DrawnSize(sprite) * shrink));
    const Vec2 drawn = RasterSize(size);
    const Vec2 source = texture.Size();
    // At least one pixel is left between the corners, to be stretched.
    const Vec2 edge = glm::floor(glm::min(Vec2(border * shrink * rasterScale), (source - 1.0F) / 2.0F));
    const Vec2 margin(Texture::margin);
    // The same `edge` in both lists leaves corners unstretched; only the cells between them give
    // way.
    const std::array<Mesh::Cut, 4> cuts{
        {{-margin, -margin}, {edge, edge}, {drawn - edge, source - edge}, {drawn + margin, source + margin}}};
    RenderMesh(renderer, {texture, cuts, ToOutput(placement, drawn / -2.0F), tint});
}

void SdlPainter::DrawWhole(const Texture& texture, const Affine& toOutput, Color tint) {
    // Along a much stretched side the margin would become a long fade, so there the edge is left hard.
    constexpr float longestFade = 4;
    // Decided for each axis by itself, so a bar stretched sideways keeps its soft long edges.
    const auto isHard = glm::greaterThan(engine::ScaleOf(toOutput), Vec2(longestFade));
    const Vec2 drawnMargin = glm::mix(Vec2(Texture::margin), Vec2(0), isHard);
    // The negative margin moves the source half a pixel inwards, to the centres of the outermost
    // pixels, so filtering does not blend in the margin.
    const Vec2 sourceMargin = glm::mix(Vec2(Texture::margin), Vec2(-0.5F), isHard);
    const std::array<Mesh::Cut, 2> cuts{
        {{-drawnMargin, -sourceMargin}, {texture.Size() + drawnMargin, texture.Size() + sourceMargin}}};
    RenderMesh(renderer, {texture, cuts, toOutput, tint});
}

}  // namespace platform
