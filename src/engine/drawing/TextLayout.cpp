/*
 * Sets a text once, in the constructor. Parsing turns it into cells, measuring gives them widths,
 * breaking cuts them into lines, and placing fills the glyph and sprite lists. The order matters:
 * breaking and placing read the widths, and the first line's height needs the count of lines.
 */
#include "engine/drawing/TextLayout.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr float lineHeightInEms = 1.2F;
constexpr float spriteSizeInEms = 1;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int leadingOnes = std::countl_one(lead);
    // The leading ones give the sequence length. The clamp lifts ASCII's 0 to 1 and stops a
    // cut-off sequence at the end of the text, which must not be empty.
    const size_t length = std::clamp<size_t>(leadingOnes, 1, text.size());
    // For the bytes C3 A9, two leading ones leave 3, and 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0x7F >> leadingOnes);
    for (const char trail : text.substr(1, length - 1)) character = character << 6 | (trail & 0x3F);
    text.remove_prefix(length);
    return character;
}

std::optional<std::string_view> TakeSpriteTag(std::string_view& text) {
    constexpr std::string_view opening = "<sprite name=\"";
    constexpr std::string_view closing = "\">";
    if (!text.starts_with(opening)) return std::nullopt;
    const size_t end = text.find(closing, opening.size());
    // An unclosed tag leaves the text untouched, so it is set as plain characters.
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view name = text.substr(opening.size(), end - opening.size());
    text.remove_prefix(end + closing.size());
    return name;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Options& layoutOptions, FontMetrics& font)
    : options(layoutOptions) {
    std::vector<Cell> cells = Parse(text);
    Measure(cells, font);
    const std::vector<Line> lines = BreakIntoLines(cells);

    const float lineHeight = options.size * lineHeightInEms;
    size.y = lineHeight * static_cast<float>(lines.size());
    // Centre of the first line: 3 lines at size 40 are 48 high each, so they stand at -48, 0 and
    // 48.
    float y = (lineHeight - size.y) / 2;
    for (const Line line : lines) {
        Place(line, y);
        y += lineHeight;
    }
}

std::vector<TextLayout::Cell> TextLayout::Parse(std::string_view text) {
    std::vector<Cell> cells;
    while (!text.empty()) {
        const auto sprite = TakeSpriteTag(text);
        cells.push_back(sprite ? Cell{0, *sprite} : Cell{TakeCharacter(text), {}});
    }
    return cells;
}

void TextLayout::Measure(std::vector<Cell>& cells, FontMetrics& font) const {
    const float digitWidth = font.Advance('0') * options.size;
    char32_t previous = 0;
    for (Cell& cell : cells) {
        const bool isLetter = cell.sprite.empty() && !IsDigit(cell.character) && cell.character != '\n';
        if (isLetter) {
            // Digits, sprites and line breaks reset the previous character, so kerning applies
            // just between neighbouring letters.
            cell.inset = previous ? font.Kerning(previous, cell.character) * options.size : 0;
            cell.width = cell.inset + font.Advance(cell.character) * options.size;
        } else if (IsDigit(cell.character)) {
            cell.width = digitWidth;
            // Centres the digit: an advance of 12 in a cell of 20 gives 4.
            cell.inset = (digitWidth - font.Advance(cell.character) * options.size) / 2;
        } else if (!cell.sprite.empty()) {
            cell.width = spriteSizeInEms * options.size;
        }
        if (cell.width > 0 && cell.sprite.empty()) {
            cell.inset += options.spacing / 2;
            cell.width += options.spacing;
        }
        previous = isLetter ? cell.character : 0;
    }
}

std::vector<TextLayout::Line> TextLayout::BreakIntoLines(Line cells) const {
    std::vector<Line> lines;
    size_t start = 0;
    size_t lastBlank = 0;
    float width = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].character == ' ') lastBlank = index;
        width += cells[index].width;
        // Without a blank after the line's start there is nowhere to break, so a long word may
        // exceed the limit.
        const bool overflows = options.wrapWidth > 0 && width > options.wrapWidth && lastBlank > start;
        if (!overflows && cells[index].character != '\n') continue;

        // Goes back to the blank, which is dropped, and measures what followed it again. With
        // cells 10 wide and a limit of 35, "ab cd" overflows at c, and the next line starts there.
        if (overflows) index = lastBlank;
        lines.push_back(cells.subspan(start, index - start));
        start = index + 1;
        width = 0;
    }
    // Empty text or a final line break still yields an empty line, which counts in the height.
    lines.push_back(cells.subspan(start));
    return lines;
}

void TextLayout::Place(Line line, float y) {
    float width = 0;
    for (const Cell& cell : line) width += cell.width;
    size.x = std::max(size.x, width);

    float x = options.align == Align::Left ? 0 : options.align == Align::Centre ? -width / 2 : -width;
    for (const Cell& cell : line) {
        if (!cell.sprite.empty()) {
            // The name is copied because the cell only views the caller's text.
            sprites.push_back({std::string(cell.sprite), {x + cell.width / 2, y}, cell.width});
        } else if (cell.character != ' ') {
            glyphs.push_back({cell.character, {x + cell.inset, y}});
        }
        x += cell.width;
    }
}

}  // namespace engine
