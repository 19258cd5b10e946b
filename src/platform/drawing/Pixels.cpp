/*
 * Repairs and grows shapes by working directly on the bytes of a surface. BleedEdges changes only
 * colours, in place, while Widen builds a new surface by stamping a disc for each pixel that is at
 * all covered. Both reach pixels through At, which checks no bounds, so the loops around it must
 * stay inside the picture.
 */
#include "platform/drawing/Pixels.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Counts in whole pixels and ignores the pitch, so rows must follow each other without padding,
// with four bytes to a pixel.
SDL_Color& At(const SDL_Surface& picture, int x, int y) {
    return static_cast<SDL_Color*>(picture.pixels)[y * picture.w + x];
}

SDL_Color MostOpaqueAround(const SDL_Surface& picture, int x, int y) {
    SDL_Color best = At(picture, x, y);
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, picture.h - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, picture.w - 1); ++column) {
            // Strictly greater, so a pixel among equals keeps its own colour.
            if (At(picture, column, row).a > best.a) best = At(picture, column, row);
        }
    }
    return best;
}

bool IsDeepInside(const SDL_Surface& picture, int x, int y) {
    // Pixels on the rim have no neighbour on one side, so they must be turned away before the
    // reads below.
    if (x == 0 || y == 0 || x == picture.w - 1 || y == picture.h - 1) return false;
    return std::min({At(picture, x - 1, y).a, At(picture, x + 1, y).a, At(picture, x, y - 1).a,
                     At(picture, x, y + 1).a}) == SDL_ALPHA_OPAQUE;
}

/// A pixel is covered when it lies `radius` - 1 from the centre, and not at all from `radius` on.
void AddDisc(SDL_Surface& picture, int x, int y, float radius) {
    // Nothing is covered at `radius` itself, so a radius of 3.5 needs only 3 pixels each way. At
    // distance 3 the cover is 0.5, or alpha 127.
    const int extent = static_cast<int>(std::ceil(radius)) - 1;
    for (int down = -extent; down <= extent; ++down) {
        for (int across = -extent; across <= extent; ++across) {
            const float distance = std::sqrt(static_cast<float>(across * across + down * down));
            const auto cover =
                static_cast<Uint8>(std::clamp(radius - distance, 0.0F, 1.0F) * SDL_ALPHA_OPAQUE);
            Uint8& alpha = At(picture, x + across, y + down).a;
            // Overlapping discs keep the larger cover instead of adding up, so their order does
            // not matter.
            alpha = std::max(alpha, cover);
        }
    }
}

}  // namespace

void BleedEdges(SDL_Surface& picture) {
    // Below this the SVG reader's rounding has left little of a pixel's colour.
    constexpr Uint8 faint = 16;
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            SDL_Color& pixel = At(picture, x, y);
            if (pixel.a >= faint) continue;
            const SDL_Color neighbour = MostOpaqueAround(picture, x, y);
            // Alpha stays, so the shape does not grow and pixels changed earlier cannot alter
            // which neighbour wins.
            pixel = {neighbour.r, neighbour.g, neighbour.b, pixel.a};
        }
    }
}

Owned<SDL_Surface> Widen(const SDL_Surface& picture, float reach) {
    const int border = static_cast<int>(std::ceil(reach));
    Owned<SDL_Surface> widened = MakeSurface(picture.w + 2 * border, picture.h + 2 * border);
    SDL_FillRect(widened.get(), nullptr, SDL_MapRGBA(widened->format, 255, 255, 255, 0));
    for (int y = 0; y < picture.h; ++y) {
        for (int x = 0; x < picture.w; ++x) {
            // How much of a pixel is covered tells how far the shape's edge lies within it.
            const float cover = static_cast<float>(At(picture, x, y).a) / SDL_ALPHA_OPAQUE;
            if (cover > 0) {
                // A radius of 1 fills just the pixel itself, which spares large discs where those
                // nearer the edge reach further. The largest radius, `reach` + 1, still fits the
                // border: reach 2.5 has border 3 and extent 3.
                AddDisc(*widened, x + border, y + border, IsDeepInside(picture, x, y) ? 1 : reach + cover);
            }
        }
    }
    return widened;
}

}  // namespace platform
