#pragma once

#include <SDL.h>

namespace bench {

/// The yardstick: SDL and nothing of ours, in a window of the game's size.
class BareWindow {
public:
    /// Throws when there is no display.
    BareWindow();
    ~BareWindow();

    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    void DrawNothing();
    /// A background and 40 turning sprites. The first call makes their textures.
    void DrawSprites();

private:
    SDL_Texture* MakeTexture(int width, int height, SDL_BlendMode blending) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* background = nullptr;
    SDL_Texture* sprite = nullptr;
    int frame = 0;
};

}  // namespace bench
