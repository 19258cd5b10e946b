#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/drawing/Painter.h"
#include "platform/drawing/Texture.h"
#include "platform/drawing/Typeface.h"

namespace platform {

/// Keeps each text on show as one picture, stamped together from the typeface's letters. One picture fades
/// as a whole, where separate letters would let their outlines show through, and is a single quad to draw.
class TextCache {
public:
    using Glyphs = std::span<const engine::Painter::Glyph>;
    using Style = engine::Painter::GlyphStyle;

    struct Label {
        Texture texture;
        /// The picture's top left corner from the text's origin, in its own pixels.
        engine::Vec2 corner;
    };

    TextCache(SDL_Renderer& target, Typeface& letters) : renderer(target), typeface(letters) {}

    /// The text at `scale` pixels to a logical one, without its tint. Empty when it has no ink.
    const std::optional<Label>& Get(Glyphs glyphs, const Style& style, float scale);
    /// Drops the texts that have been out of sight for a while, such as a counter's old values.
    void EndFrame();
    void Clear();

private:
    struct Entry {
        std::optional<Label> label;
        int idleFrames = 0;
    };

    std::optional<Label> Compose(Glyphs glyphs, const Style& style, float scale);

    SDL_Renderer& renderer;
    Typeface& typeface;
    /// By the bytes of everything that shapes the picture.
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace platform
