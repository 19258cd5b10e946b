#pragma once

#include "engine/core/Math.h"

/// The logical screen, letterboxed into any window. Its pixels count from the top left, y down.
/// A canvas has the same pixels, but counts from the centre, y up.
namespace engine::screen {

inline constexpr float width = 1080;
inline constexpr float height = 1920;
inline constexpr Vec2 size(width, height);

inline Vec2 ToCanvas(Vec2 screenPoint) {
    return {screenPoint.x - width / 2, height / 2 - screenPoint.y};
}

inline Vec2 FromCanvas(Vec2 canvasPoint) {
    return {canvasPoint.x + width / 2, height / 2 - canvasPoint.y};
}

}  // namespace engine::screen
