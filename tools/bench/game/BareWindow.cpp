/*
 * Opens a plain SDL window and draws either an empty frame or a fixed scene of sprites, as a base
 * to compare other frames with.
 */
#include "bench/game/BareWindow.h"

#include <stdexcept>
#include <vector>

namespace bench {
namespace {

constexpr int windowWidth = 540;
constexpr int windowHeight = 960;
constexpr int spriteCount = 40;
constexpr int spriteSize = 96;

}  // namespace

BareWindow::BareWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow("Bare", 0, 0, windowWidth, windowHeight, 0);
    }
    // A failure at an earlier step leaves the renderer null as well, so the one check below covers
    // all three steps.
    if (window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) throw std::runtime_error(SDL_GetError());
}

BareWindow::~BareWindow() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* BareWindow::MakeTexture(int width, int height, SDL_BlendMode blending) const {
    const std::vector<SDL_Color> pixels(static_cast<size_t>(width) * height, {90, 160, 220, 200});
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch is in bytes: a row of 540 pixels at 4 bytes each takes 2160.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * int{sizeof(SDL_Color)});
    SDL_SetTextureBlendMode(texture, blending);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void BareWindow::DrawNothing() {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

void BareWindow::DrawSprites() {
    if (frame++ == 0) {
        background = MakeTexture(windowWidth, windowHeight, SDL_BLENDMODE_NONE);
        sprite = MakeTexture(spriteSize, spriteSize, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    for (int index = 0; index < spriteCount; ++index) {
        // Five to a row: index 7 is column 2 of row 1, at x 222 and y 136. The last, index 39,
        // ends at 530 by 928, still inside the window.
        const SDL_Rect place{10 + index % 5 * 106, 20 + index / 5 * 116, spriteSize, spriteSize};
        // The angle is in degrees, so a sprite turns by one a frame and is 9 ahead of the one
        // before it.
        SDL_RenderCopyEx(renderer, sprite, nullptr, &place, frame + 9 * index, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace bench
