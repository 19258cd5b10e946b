#pragma once

#include <filesystem>

#include "engine/core/World.h"
#include "platform/system/Assets.h"
#include "platform/system/Sdl.h"

namespace platform {

class SdlPainter;

/// Draws worlds to PNG files with the window's painter, but needs no display.
class Screenshots {
public:
    Screenshots(const Assets& assets, glm::ivec2 pixels);
    ~Screenshots();

    /// Throws when a sprite cannot be read or the file cannot be written.
    void Save(engine::World& world, const std::filesystem::path& file);

private:
    Owned<SDL_Surface> canvas;
    Owned<SDL_Renderer> renderer;
    std::unique_ptr<SdlPainter> painter;
};

}  // namespace platform
