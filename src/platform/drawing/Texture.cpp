/*
 * Uploads a surface as a static texture that is larger by the margin on each side, and converts
 * picture points to coordinates within that larger area. The pixels are read as packed four-byte
 * colours, so a surface must be in the RGBA32 format and hold at least one pixel.
 */
#include "platform/drawing/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

/// The margin repeats the colour beside it: were it black, filtering would darken the edge.
std::vector<SDL_Color> WithMargin(const SDL_Surface& picture) {
    const auto clear = [](SDL_Color color) { return SDL_Color{color.r, color.g, color.b, 0}; };
    std::vector<SDL_Color> pixels;
    pixels.reserve(static_cast<size_t>(picture.w + 2 * Texture::margin) * (picture.h + 2 * Texture::margin));
    for (int y = -Texture::margin; y < picture.h + Texture::margin; ++y) {
        const int nearest = std::clamp(y, 0, picture.h - 1);
        // Steps by width and not by pitch, which relies on rows that follow each other without
        // padding.
        const auto* row = static_cast<const SDL_Color*>(picture.pixels) + nearest * picture.w;
        pixels.insert(pixels.end(), Texture::margin, clear(row[0]));
        const auto copied = pixels.insert(pixels.end(), row, row + picture.w);
        // Rows above and below the picture keep the nearest row's colours but lose their alpha.
        if (y != nearest) std::transform(copied, pixels.end(), copied, clear);
        pixels.insert(pixels.end(), Texture::margin, clear(row[picture.w - 1]));
    }
    return pixels;
}

}  // namespace

Texture::Texture(SDL_Renderer& renderer, const SDL_Surface& picture) : size(picture.w, picture.h) {
    const int width = picture.w + 2 * margin;
    handle = Own(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                   picture.h + 2 * margin),
                 "Cannot make a texture");
    SDL_UpdateTexture(Handle(), nullptr, WithMargin(picture).data(), width * int{sizeof(SDL_Color)});
    SDL_SetTextureBlendMode(Handle(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(Handle(), SDL_ScaleModeLinear);
}

engine::Vec2 Texture::Coordinates(engine::Vec2 point) const {
    // For a picture 10 pixels wide the texture is 12 wide, so x = 0 gives 1/12 and x = 10 gives
    // 11/12.
    return (point + float{margin}) / (size + 2.0F * margin);
}

}  // namespace platform
