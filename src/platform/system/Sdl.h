#pragma once

#include <memory>
#include <string_view>

// Declared by hand, so that this layer's headers do not bring SDL's with them.
struct Mix_Chunk;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct SdlDeleter {
    void operator()(Mix_Chunk* chunk) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Throws "`problem`: SDL's reason".
[[noreturn]] void ThrowSdlError(std::string_view problem);

/// Takes over what an SDL call has made, or throws if that is nothing.
template <class T>
Owned<T> Own(T* made, std::string_view problem) {
    if (!made) ThrowSdlError(problem);
    return Owned<T>(made);
}

/// A transparent picture in the one pixel format that this layer works in.
Owned<SDL_Surface> MakeSurface(int width, int height);

}  // namespace platform
