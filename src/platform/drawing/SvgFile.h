#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "platform/system/Sdl.h"

namespace platform {

/// A drawing's source, from which pictures of any size can be made. Errors name the file.
class SvgFile {
public:
    explicit SvgFile(std::filesystem::path file);

    /// The size that it was drawn at.
    engine::Vec2 Size() const { return size; }
    /// A picture of exactly `pixels`, stretched if those have another shape than the drawing. Transparent
    /// pixels beside a shape carry its colour, so filtering leaves no dark fringe.
    Owned<SDL_Surface> Rasterise(glm::ivec2 pixels) const;

private:
    float ReadLength(std::string_view attribute) const;

    std::filesystem::path path;
    std::string source;
    engine::Vec2 size;
};

}  // namespace platform
