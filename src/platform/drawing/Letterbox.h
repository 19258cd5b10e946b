#pragma once

#include "engine/core/Math.h"
#include "engine/drawing/Screen.h"

namespace platform {

/// Where the logical screen lies in an output of any shape: as large as fits, centred, on whole pixels.
/// Drawing and the pointer both go through it, so they cannot disagree.
struct Letterbox {
    explicit Letterbox(glm::ivec2 outputPixels) {
        const engine::Vec2 fit = engine::Vec2(glm::max(outputPixels, 1)) / engine::screen::size;
        scale = glm::min(fit.x, fit.y);
        size = glm::round(engine::screen::size * scale);
        origin = (outputPixels - size) / 2;
    }

    /// A point in the bars comes out beyond the screen's edges.
    engine::Vec2 ToScreen(engine::Vec2 outputPixel) const {
        return (outputPixel - engine::Vec2(origin)) / scale;
    }

    /// Output pixels to a logical pixel.
    float scale;
    glm::ivec2 origin;
    glm::ivec2 size;
};

}  // namespace platform
