/*
 * Carries shapes from an object's space to the painter's pixels, and drops those that would not
 * show.
 */
#include "engine/drawing/DrawContext.h"

#include "engine/drawing/Screen.h"

namespace engine {

Affine DrawContext::Placement(const Affine& local) const {
    Affine placement = toScreen * local;
    // The painter takes sizes in pixels with y down, so the scale and flip within toScreen are
    // divided out, or they would count twice.
    placement[0] /= pixelsPerUnit;
    placement[1] /= -pixelsPerUnit;
    return placement;
}

bool DrawContext::IsVisible(Vec2 pixelSize, const Affine& placement) const {
    const Vec2 halfScreen = screen::size / 2.0F;
    // Half the upright box around the turned shape: 100 by 20, turned by 90 degrees, reaches 10
    // across and 50 down.
    const Vec2 reach =
        (glm::abs(Vec2(placement[0])) * pixelSize.x + glm::abs(Vec2(placement[1])) * pixelSize.y) / 2.0F;
    const Vec2 gap = glm::abs(Vec2(placement[2]) - halfScreen) - halfScreen - reach;
    return tint.a > 0 && gap.x < 0 && gap.y < 0;
}

void DrawContext::DrawSprite(std::string_view sprite, Vec2 size, Color color, const Affine& local,
                             float border) const {
    const Affine placement = Placement(local);
    const Vec2 pixelSize = size * pixelsPerUnit;
    if (IsVisible(pixelSize, placement)) {
        painter.DrawSprite(sprite, pixelSize, border, placement, color * tint);
    }
}

}  // namespace engine
