#include "engine/drawing/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/drawing/DrawContext.h"

namespace engine {
namespace {

/// Tags capitalise a sprite's name ("Coin"); the drawings' own names are in lower case.
std::string DrawingName(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return name;
}

}  // namespace

void Text::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    layout.reset();
}

void Text::OnDraw(DrawContext& context) {
    if (!layout) {
        const float spacing = style.outlineWidth / 2;  // Or the outlines would glue the letters together.
        layout.emplace(text, TextLayout::Options{style.size, style.align, style.wrapWidth, spacing},
                       context.painter);
    }

    const bool tooWide = style.fitWidth > 0 && layout->size.x > style.fitWidth;
    const Affine placement =
        context.Placement(MakeAffine(Vec2(0), 0, Vec2(tooWide ? style.fitWidth / layout->size.x : 1)));
    // Twice the size, since the origin may lie at either end.
    if (!context.IsVisible(layout->size * 2.0F, placement)) return;

    const Color tint = context.tint * Color(1, 1, 1, opacity);
    context.painter.DrawGlyphs(
        layout->glyphs, {style.size, style.color, style.outlineWidth, style.outlineColor, tint}, placement);
    for (const auto& sprite : layout->sprites) {
        context.painter.DrawSprite(DrawingName(sprite.name), Vec2(sprite.size), 0,
                                   placement * MakeAffine(sprite.centre), tint);
    }
}

}  // namespace engine
