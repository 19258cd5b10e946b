/*
 * Draws a grid of textured cells, or a two-colour gradient, through an SDL renderer. RenderMesh
 * picks one of two paths: a single batch of triangles, or one rectangle copy for each cell under
 * the software renderer. Both take their corners from Crossing, so they share one geometry.
 * RenderGradient goes straight to RenderGrid without a texture. Nothing is kept between calls
 * except the colour, alpha and blend settings left on SDL's objects.
 */
#include "platform/drawing/Mesh.h"

#include <array>

#include "platform/drawing/SdlColor.h"

namespace platform {
namespace {

using engine::Vec2;

SDL_Vertex MakeVertex(Vec2 position, SDL_Color color, Vec2 coordinates = Vec2(0)) {
    return {{position.x, position.y}, color, {coordinates.x, coordinates.y}};
}

/// Draws a square grid of vertices, given row by row. Its cells share their corners, so it has no seams.
void RenderGrid(SDL_Renderer& renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int side) {
    // Sized for the largest grid: 4 cuts give 9 cells of 6 indices, 54 in all. `side` must not
    // exceed `mostCuts`, as nothing here checks it.
    std::array<int, (Mesh::mostCuts - 1) * (Mesh::mostCuts - 1) * 6> indices;
    int count = 0;
    for (int row = 0; row + 1 < side; ++row) {
        for (int column = 0; column + 1 < side; ++column) {
            // Two triangles share the cell's diagonal. With `side` 2 the only cell becomes 0, 1, 2
            // and 1, 3, 2.
            for (const int step : {0, 1, side, 1, side + 1, side}) {
                indices[count++] = row * side + column + step;
            }
        }
    }
    SDL_RenderGeometry(&renderer, texture, vertices, side * side, indices.data(), count);
}

// Cuts serve both axes: x comes from the column's cut and y from the row's, so n cuts describe n *
// n corners.
Mesh::Cut Crossing(const Mesh& mesh, size_t column, size_t row) {
    return {{mesh.cuts[column].drawn.x, mesh.cuts[row].drawn.y},
            {mesh.cuts[column].source.x, mesh.cuts[row].source.y}};
}

void RenderAsTriangles(SDL_Renderer& renderer, const Mesh& mesh) {
    const SDL_Color color = ToSdl(mesh.tint);
    const size_t side = mesh.cuts.size();
    std::array<SDL_Vertex, Mesh::mostCuts * Mesh::mostCuts> vertices;
    for (size_t index = 0; index < side * side; ++index) {
        const Mesh::Cut vertex = Crossing(mesh, index % side, index / side);
        vertices[index] = MakeVertex(engine::Apply(mesh.toOutput, vertex.drawn), color,
                                     mesh.texture.Coordinates(vertex.source));
    }
    RenderGrid(renderer, mesh.texture.Handle(), vertices.data(), static_cast<int>(side));
}

// Both ends are rounded and the size is their difference, so neighbours neither overlap nor part.
// From 2.5 to 5.5 gives first 3 and size 3, and a cell starting at 5.5 begins at 6.
SDL_Rect WholePixelsBetween(Vec2 from, Vec2 to) {
    // Just over a half, so that two cells that meet on a half pixel round it the same way.
    constexpr float half = 0.501F;
    const glm::ivec2 first(glm::floor(from + half));
    const glm::ivec2 size = glm::ivec2(glm::floor(to + half)) - first;
    return {first.x, first.y, size.x, size.y};
}

// SDL turns a copy about the middle of its target, so the target is laid out unrotated around the
// cell's transformed centre.
void CopyCell(SDL_Renderer& renderer, const Mesh& mesh, const Mesh::Cut& from, const Mesh::Cut& to) {
    const Vec2 centre = engine::Apply(mesh.toOutput, (from.drawn + to.drawn) / 2.0F);
    const Vec2 reach = (to.drawn - from.drawn) * engine::ScaleOf(mesh.toOutput) / 2.0F;
    const SDL_Rect target = WholePixelsBetween(centre - reach, centre + reach);
    // Source cuts count from the picture's corner, but the texture begins `margin` pixels before
    // it.
    const SDL_Rect source =
        WholePixelsBetween(from.source + Vec2(Texture::margin), to.source + Vec2(Texture::margin));
    if (SDL_RectEmpty(&target)) return;

    // SDL flips before it rotates, so a mirrored x axis is negated before its angle is taken. A
    // purely vertical mirror thus becomes a horizontal flip and half a turn.
    const bool mirrored = glm::determinant(mesh.toOutput) < 0;
    const Vec2 across = Vec2(mesh.toOutput[0]) * (mirrored ? -1.0F : 1.0F);
    SDL_RenderCopyEx(&renderer, mesh.texture.Handle(), &source, &target,
                     glm::degrees(glm::atan(across.y, across.x)), nullptr,
                     mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void RenderAsCopies(SDL_Renderer& renderer, const Mesh& mesh) {
    const SDL_Color color = ToSdl(mesh.tint);
    // These settings stay on the shared texture, so they are set again for every mesh.
    SDL_SetTextureColorMod(mesh.texture.Handle(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(mesh.texture.Handle(), color.a);
    for (size_t row = 1; row < mesh.cuts.size(); ++row) {
        for (size_t column = 1; column < mesh.cuts.size(); ++column) {
            CopyCell(renderer, mesh, Crossing(mesh, column - 1, row - 1), Crossing(mesh, column, row));
        }
    }
}

}  // namespace

void RenderMesh(SDL_Renderer& renderer, const Mesh& mesh) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    // The software renderer does not filter textured triangles, and crashes on large ones.
    if (info.flags & SDL_RENDERER_SOFTWARE) return RenderAsCopies(renderer, mesh);
    RenderAsTriangles(renderer, mesh);
}

void RenderGradient(SDL_Renderer& renderer, Vec2 size, const engine::Affine& toOutput, engine::Color top,
                    engine::Color bottom) {
    const auto corner = [&](Vec2 side, engine::Color color) {
        return MakeVertex(engine::Apply(toOutput, side * size / 2.0F), ToSdl(color));
    };
    // Row by row, as RenderGrid expects. A size of 200 by 100 reaches 100 and 50 from the origin.
    const std::array vertices{corner({-1, -1}, top), corner({1, -1}, top), corner({-1, 1}, bottom),
                              corner({1, 1}, bottom)};
    // Alpha is interpolated between the ends, so both must be opaque before blending can be
    // skipped.
    const bool isOpaque = top.a >= 1 && bottom.a >= 1;
    SDL_SetRenderDrawBlendMode(&renderer, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    RenderGrid(renderer, nullptr, vertices.data(), 2);
}

}  // namespace platform
