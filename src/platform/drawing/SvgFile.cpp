#include "platform/drawing/SvgFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <iterator>

#include "platform/drawing/Pixels.h"

namespace platform {

SvgFile::SvgFile(std::filesystem::path file) : path(std::move(file)) {
    std::ifstream stream(path);
    source.assign(std::istreambuf_iterator<char>(stream), {});
    size = {ReadLength(" width=\""), ReadLength(" height=\"")};
}

// SDL tells a drawing's size only by rasterising all of it.
float SvgFile::ReadLength(std::string_view attribute) const {
    const size_t root = source.find("<svg");
    const size_t found = source.find(attribute, root);
    float length = 0;
    if (found < source.find('>', root)) {
        std::from_chars(source.data() + found + attribute.size(), source.data() + source.size(), length);
    }
    if (length > 0) return length;
    throw std::runtime_error(
        fmt::format("The asset {} is missing, or is not an SVG with a width and a height.", path.string()));
}

Owned<SDL_Surface> SvgFile::Rasterise(glm::ivec2 pixels) const {
    // The reader keeps the drawing's shape, so ask for the side that needs the most detail.
    const engine::Vec2 zoom = engine::Vec2(pixels) / size;
    const glm::ivec2 asked = zoom.x >= zoom.y ? glm::ivec2(pixels.x, 0) : glm::ivec2(0, pixels.y);
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, asked.x, asked.y);
    SDL_RWclose(stream);
    const Owned<SDL_Surface> drawn = Own(loaded, fmt::format("Cannot read the asset {}", path.string()));
    BleedEdges(*drawn);

    // A pixel or two too many come from rounding: cutting them off keeps the rest sharp.
    constexpr int roundingSlack = 2;
    const SDL_Rect used{0, 0, drawn->w - pixels.x <= roundingSlack ? glm::min(drawn->w, pixels.x) : drawn->w,
                        drawn->h - pixels.y <= roundingSlack ? glm::min(drawn->h, pixels.y) : drawn->h};
    Owned<SDL_Surface> picture = MakeSurface(pixels.x, pixels.y);
    const auto copy = used.w == pixels.x && used.h == pixels.y ? SDL_SoftStretch : SDL_SoftStretchLinear;
    copy(drawn.get(), &used, picture.get(), nullptr);
    return picture;
}

}  // namespace platform
