#pragma once

#include "engine/core/Math.h"
#include "engine/drawing/Screen.h"

namespace scene {

inline constexpr float cameraHalfHeight = 5;

/// The world size of something that takes this many logical pixels on screen.
inline engine::Vec2 FromPixels(float width, float height) {
    return engine::Vec2(width, height) * (2 * cameraHalfHeight / engine::screen::height);
}

/// The drawing order of the world, back to front.
namespace layers {
enum : int { sky = -10, clouds, garden, slingshot, bands, trail, items, gnome, pouch, effects, numbers };
}

}  // namespace scene
