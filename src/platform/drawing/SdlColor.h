/*
 * Turns colours into SDL's bytes, clamped and then rounded: 0.5 becomes 128.
 */
#pragma once

#include <SDL.h>

#include "engine/drawing/Color.h"

namespace platform {

inline SDL_Color ToSdl(engine::Color color) {
    const glm::vec<4, Uint8> bytes(glm::clamp(color, 0.0F, 1.0F) * 255.0F + 0.5F);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace platform
