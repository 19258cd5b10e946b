#pragma once

#include "engine/core/Math.h"
#include "platform/system/Sdl.h"

namespace platform {

/// A picture in the renderer's keeping. A transparent margin is added all round, so that what touches the
/// picture's edge is smooth there when it is turned.
class Texture {
public:
    static constexpr int margin = 1;

    Texture(SDL_Renderer& renderer, const SDL_Surface& picture);

    SDL_Texture* Handle() const { return handle.get(); }
    /// In pixels, without the margin.
    engine::Vec2 Size() const { return size; }
    /// The texture coordinates of a point given in pixels from the picture's top left corner.
    engine::Vec2 Coordinates(engine::Vec2 point) const;

private:
    Owned<SDL_Texture> handle;
    engine::Vec2 size;
};

}  // namespace platform
