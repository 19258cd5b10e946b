#pragma once

#include <map>
#include <string>

#include "platform/drawing/SvgFile.h"
#include "platform/drawing/Texture.h"
#include "platform/system/Assets.h"

namespace platform {

/// Reads each drawing when it is first needed, and rasterises it once for each size that it is shown at.
class SpriteCache {
public:
    SpriteCache(SDL_Renderer& target, Assets source) : renderer(target), assets(std::move(source)) {}

    engine::Vec2 DrawnSize(std::string_view name) { return Find(name).file.Size(); }
    const Texture& Get(std::string_view name, glm::ivec2 pixels);
    void Clear() { sprites.clear(); }

private:
    struct Sprite {
        SvgFile file;
        std::map<std::pair<int, int>, Texture> sizes;
    };

    Sprite& Find(std::string_view name);

    SDL_Renderer& renderer;
    const Assets assets;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace platform
