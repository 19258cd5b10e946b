/*
 * Finds a drawing by name and then its texture by exact pixel size, making either on first use.
 */
#include "platform/drawing/SpriteCache.h"

namespace platform {

const Texture& SpriteCache::Get(std::string_view name, glm::ivec2 pixels) {
    Sprite& sprite = Find(name);
    const std::pair key(pixels.x, pixels.y);
    if (const auto found = sprite.sizes.find(key); found != sprite.sizes.end()) return found->second;
    // Map entries do not move, so a returned reference holds until Clear, whatever is added later.
    return sprite.sizes.try_emplace(key, renderer, *sprite.file.Rasterise(pixels)).first->second;
}

SpriteCache::Sprite& SpriteCache::Find(std::string_view name) {
    if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
    return sprites.emplace(name, Sprite{SvgFile(assets.Drawing(name))}).first->second;
}

}  // namespace platform
