/*
 * Checks where letters and sprites land and where lines break, using a painter whose letter widths
 * are known.
 */
#include "engine/drawing/TextLayout.h"

#include "engine/EngineTest.h"

namespace engine {
namespace {

/// At this size a letter is 5 pixels wide and a line 12 high.
TextLayout Lay(std::string_view text, Align align = Align::Left, float wrapWidth = 0) {
    RecordingPainter font;
    return TextLayout(text, {10, align, wrapWidth}, font);
}

/// The letters without blanks, and a slash where a line ends.
std::u32string Letters(const TextLayout& layout) {
    std::u32string letters;
    for (size_t index = 0; index < layout.glyphs.size(); ++index) {
        if (index > 0 && layout.glyphs[index].position.y != layout.glyphs[index - 1].position.y) {
            letters += '/';
        }
        letters += layout.glyphs[index].character;
    }
    return letters;
}

TEST(TextLayoutTest, LinesBreakAtBlanksAndNewlines) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"", U""},
        {"ab cd", U"abcd"},
        {"ab cd ef", U"abcd/ef"},
        {"ab cde f", U"ab/cdef"},
        {"a\nb cd ef", U"a/bcd/ef"},
        {"a unbreakable b", U"a/unbreakable/b"},
        {"é×€ 😀", U"é×€😀"},
        {"\xE2\x82", U"\x82"},
    };
    // A width of 25 holds five cells, blanks included: "ab cd" fits, while "ab cde" needs 30 and
    // breaks. A word too long for any line stays whole on its own. The cut-off bytes E2 82 give
    // one character made of the bits at hand, 2 x 64 + 2 = 0x82.
    for (const auto& example : cases) EXPECT_EQ(Letters(Lay(example.first, Align::Left, 25)), example.second);
}

TEST(TextLayoutTest, EachLineIsAlignedAndTheBlockIsCentredVertically) {
    for (const auto& start : {std::pair(Align::Left, 0.0F), {Align::Centre, -5}, {Align::Right, -10}}) {
        const TextLayout layout = Lay("ab\ncdef", start.first);
        EXPECT_THAT(layout.glyphs.at(0).position, IsAt(start.second, -6));
        // Index 2 is the letter c, as the newline makes no glyph. The second line is 20 wide
        // against 10, so its start lies twice as far out, and two lines of 12 have their centres
        // at -6 and 6.
        EXPECT_THAT(layout.glyphs.at(2).position, IsAt(start.second * 2, 6));
        EXPECT_THAT(layout.size, IsAt(20, 24));
    }
}

TEST(TextLayoutTest, LettersAreKernedButDigitsKeepTheirCells) {
    EXPECT_THAT(Lay("AVA").glyphs.at(2).position, IsAt(9, 0));
    EXPECT_EQ(Lay("111").size, Lay("800").size);
    EXPECT_THAT(Lay("01").glyphs.at(1).position, IsAt(6, 0));
}

TEST(TextLayoutTest, ASpriteTagTakesOneCellAndABrokenOneIsPlainText) {
    const TextLayout layout = Lay(R"(a<sprite name="Coin">b)");
    // The sprite's cell runs from 5 to 15. Its position is the centre, 10, whereas a letter's is
    // its left edge.
    EXPECT_THAT(layout.sprites, ElementsAre(testing::FieldsAre("Coin", IsAt(10, 0), 10)));
    EXPECT_THAT(layout.glyphs.at(1).position, IsAt(15, 0));

    EXPECT_EQ(Letters(Lay(R"(<sprite name="Coin)")), UR"(<spritename="Coin)");
}

}  // namespace
}  // namespace engine
