#pragma once

#include <string_view>

#include "engine/drawing/Painter.h"

namespace engine {

/// How one object is drawn: where its own space (y up) lies on the screen, and its inherited tint.
struct DrawContext {
    Painter& painter;
    Affine toScreen;
    /// 1 on a canvas; the camera's magnification in the world.
    float pixelsPerUnit;
    Color tint{1};

    /// The painter's placement for a shape that stands at `local` in the object's space.
    Affine Placement(const Affine& local = Affine(1)) const;
    /// False when nothing of a shape of this pixel size would be seen.
    bool IsVisible(Vec2 pixelSize, const Affine& placement) const;
    /// Draws a sprite whose `size` is in the object's units, if any of it would be seen.
    void DrawSprite(std::string_view sprite, Vec2 size, Color color, const Affine& local = Affine(1),
                    float border = 0) const;
};

}  // namespace engine
