#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

/// Red, green, blue and alpha, each from 0 to 1. Tints multiply.
using Color = glm::vec4;

/// From 0xRRGGBB.
inline Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {glm::vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0F, alpha};
}

}  // namespace engine
