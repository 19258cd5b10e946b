#pragma once

#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/drawing/Color.h"
#include "engine/drawing/FontMetrics.h"

namespace engine {

/// What the platform draws with. Each shape is given at rest, in logical pixels about its own centre with y
/// down, and a `placement` carries it onto the logical screen. Only the placement changes as things move,
/// turn, mirror or pulse, so whatever is rasterised for a resting size can be kept.
class Painter : public FontMetrics {
public:
    struct Glyph {
        char32_t character;
        /// The pen's place: x at the glyph's origin, y halfway up the capital letters.
        Vec2 position;
    };

    struct GlyphStyle {
        /// The em size.
        float size;
        Color color;
        /// How far the outline reaches beyond the letters. All outlines lie under all letters.
        float outlineWidth;
        Color outlineColor;
        /// Applies to the finished text as a whole, so the outline never shows through fading letters.
        Color tint{1};
    };

    virtual void FillGradient(Vec2 size, const Affine& placement, Color top, Color bottom) = 0;
    /// `sprite` is the drawing's name, without folder or extension. With a `border` above 0, that much of
    /// each edge keeps the drawing's own scale and only the rest is stretched to `size`.
    virtual void DrawSprite(std::string_view sprite, Vec2 size, float border, const Affine& placement,
                            Color tint) = 0;
    virtual void DrawGlyphs(std::span<const Glyph> glyphs, const GlyphStyle& style,
                            const Affine& placement) = 0;
};

}  // namespace engine
