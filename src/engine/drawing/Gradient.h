/*
 * Skips the fill when nothing would show, and otherwise hands the painter both colours multiplied
 * by the inherited tint.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

/// A rectangle centred on its object, shaded from top to bottom.
class Gradient : public Component {
public:
    Gradient(Vec2 rectangleSize, Color topColor, Color bottomColor)
        : size(rectangleSize), top(topColor), bottom(bottomColor) {}

    Vec2 size;
    Color top;
    Color bottom;

    void OnDraw(DrawContext& context) override {
        // The placement has the magnification divided out, so the size must carry it.
        const Vec2 pixelSize = size * context.pixelsPerUnit;
        const Affine placement = context.Placement();
        if (!context.IsVisible(pixelSize, placement)) return;
        context.painter.FillGradient(pixelSize, placement, top * context.tint, bottom * context.tint);
    }
};

}  // namespace engine
