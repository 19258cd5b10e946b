#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/drawing/Painter.h"

namespace engine {

enum class Align { Left, Centre, Right };

/// A UTF-8 text set in lines, in pixels with y down. The block is centred on the origin vertically, and
/// starts, centres or ends there by its alignment. `<sprite name="X">` puts sprite X in the line.
/// All digits take cells of one width, so a number does not jitter as it counts.
class TextLayout {
public:
    struct Options {
        float size = 48;
        Align align = Align::Centre;
        /// Lines break at blanks to stay within this; 0 for never.
        float wrapWidth = 0;
        /// Extra room around every character.
        float spacing = 0;
    };

    struct InlineSprite {
        std::string name;
        Vec2 centre;
        float size;
    };

    TextLayout(std::string_view text, const Options& layoutOptions, FontMetrics& font);

    std::vector<Painter::Glyph> glyphs;
    std::vector<InlineSprite> sprites;
    Vec2 size{0};

private:
    /// A character or, when `sprite` is set, an inline sprite.
    struct Cell {
        char32_t character;
        std::string_view sprite;
        float width = 0;
        /// From the cell's left edge to the glyph's origin.
        float inset = 0;
    };
    using Line = std::span<const Cell>;

    static std::vector<Cell> Parse(std::string_view text);
    void Measure(std::vector<Cell>& cells, FontMetrics& font) const;
    std::vector<Line> BreakIntoLines(Line cells) const;
    void Place(Line line, float y);

    Options options;
};

}  // namespace engine
