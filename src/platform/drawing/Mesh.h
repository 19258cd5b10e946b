#pragma once

#include <span>

#include "engine/drawing/Color.h"
#include "platform/drawing/Texture.h"

namespace platform {

/// A texture cut into a grid of cells that stretch separately: one cell for a sprite, nine for a nine-slice.
struct Mesh {
    /// One column's x and one row's y, in raster pixels from the picture's top left corner.
    struct Cut {
        engine::Vec2 drawn;
        engine::Vec2 source;
    };

    static constexpr size_t mostCuts = 4;

    const Texture& texture;
    std::span<const Cut> cuts;
    /// Carries the drawn cuts to the output.
    engine::Affine toOutput;
    engine::Color tint;
};

void RenderMesh(SDL_Renderer& renderer, const Mesh& mesh);
/// A rectangle of `size` about the origin of `toOutput`, shaded from top to bottom.
void RenderGradient(SDL_Renderer& renderer, engine::Vec2 size, const engine::Affine& toOutput,
                    engine::Color top, engine::Color bottom);

}  // namespace platform
