/*
 * Pairs each SDL type with the call that releases it, which lets Owned hold them all with one
 * deleter, and turns SDL's failures into exceptions.
 */
#include "platform/system/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <stdexcept>

namespace platform {

void SdlDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void ThrowSdlError(std::string_view problem) {
    // SDL keeps only its latest message, so this must run before another failing SDL call replaces
    // it.
    throw std::runtime_error(fmt::format("{}: {}", problem, SDL_GetError()));
}

Owned<SDL_Surface> MakeSurface(int width, int height) {
    return Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
               "Cannot make a picture");
}

}  // namespace platform
