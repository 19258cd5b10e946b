#pragma once

#include "platform/system/Sdl.h"

// Work on pictures in the format of `MakeSurface`.
namespace platform {

/// Gives the all but transparent pixels beside a shape its colour, so that filtering leaves no dark fringe.
void BleedEdges(SDL_Surface& picture);

/// A white picture of everything within `reach` pixels of the shape in `picture`, with round corners. It is
/// larger by `reach`, rounded up, on every side.
Owned<SDL_Surface> Widen(const SDL_Surface& picture, float reach);

}  // namespace platform
