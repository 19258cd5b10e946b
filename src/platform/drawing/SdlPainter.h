#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/drawing/Painter.h"
#include "platform/drawing/Letterbox.h"
#include "platform/drawing/SpriteCache.h"
#include "platform/drawing/TextCache.h"

namespace platform {

/// Paints the logical screen through any SDL renderer. Sprites and texts are rasterised at the size that
/// they rest at in the output, so nothing is blurred by scaling until it moves.
class SdlPainter : public engine::Painter {
public:
    /// A new size of output must last this long before everything is rasterised afresh. Until then the old
    /// pictures are stretched, which keeps a window smooth while its edge is dragged.
    static constexpr int framesToSettle = 10;

    SdlPainter(SDL_Renderer& target, const Assets& assets, engine::Color colorOfBars);

    /// Clears the output and lets `paint` draw on the logical screen within it. Throws if a sprite could not
    /// be read, even if `paint` swallowed the error.
    void PaintFrame(const std::function<void()>& paint);

    float Advance(char32_t character) override { return typeface.Advance(character); }
    float Kerning(char32_t left, char32_t right) override { return typeface.Kerning(left, right); }

    void FillGradient(engine::Vec2 size, const engine::Affine& placement, engine::Color top,
                      engine::Color bottom) override;
    void DrawSprite(std::string_view sprite, engine::Vec2 size, float border, const engine::Affine& placement,
                    engine::Color tint) override;
    void DrawGlyphs(std::span<const Glyph> glyphs, const GlyphStyle& style,
                    const engine::Affine& placement) override;

private:
    void FollowScale(float outputScale);
    glm::ivec2 RasterSize(engine::Vec2 size) const;
    /// Carries raster pixels, counted from a picture's `corner`, to the output.
    engine::Affine ToOutput(const engine::Affine& placement, engine::Vec2 corner);

    void DrawNineSlice(std::string_view sprite, engine::Vec2 size, float border,
                       const engine::Affine& placement, engine::Color tint);
    void DrawWhole(const Texture& texture, const engine::Affine& toOutput, engine::Color tint);

    SDL_Renderer& renderer;
    const engine::Color barColor;
    Typeface typeface;
    SpriteCache sprites;
    TextCache texts{renderer, typeface};

    /// Output pixels to a logical pixel.
    float scale = 0;
    /// The scale that the cached pictures were made for.
    float rasterScale = 0;
    int framesAtScale = 0;
    /// Where things were placed, to tell which of them are at rest.
    std::vector<engine::Vec2> places;
    std::vector<engine::Vec2> previousPlaces;
    std::exception_ptr failure;
};

}  // namespace platform
