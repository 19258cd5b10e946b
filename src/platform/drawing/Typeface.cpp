/*
 * Opens the same font file twice: the ruler keeps one size for measuring, while the pen is resized
 * for each letter it draws. Measures are returned as fractions of the em, and stamps in pixels.
 * Kerning pairs and stamps are made on first request and then kept in maps. An outlined stamp is
 * widened from the plain one, which is cached on the way.
 */
#include "platform/drawing/Typeface.h"

#include <fmt/format.h>

#include "platform/drawing/Pixels.h"

namespace platform {
namespace {

constexpr int rulerSize = 1000;
/// Sizes are whole points, so fractions of a pixel are had by lowering the resolution.
constexpr int stepsPerPixel = 8;
// A point is 1/72 inch, so at 9 dots per inch a size of 8 points comes to 8 * 9 / 72 = 1 pixel.
// The division must leave no remainder.
constexpr unsigned dotsPerInch = 72 / stepsPerPixel;

struct Box {
    int left = 0;
    int top = 0;
    int advance = 0;
};

Box Measure(TTF_Font* font, char32_t character) {
    Box box;
    TTF_GlyphMetrics32(font, character, &box.left, nullptr, nullptr, &box.top, &box.advance);
    return box;
}

/// The font library's own outlines leave holes in a letter's narrow openings.
Typeface::Stamp MakeOutline(const Typeface::Stamp& letter, float reach) {
    if (!letter.picture) return {};
    // The corner moves by whole pixels: a reach of 2.5 shifts it 3 up and 3 left.
    return {Widen(*letter.picture, reach), letter.offset - static_cast<int>(glm::ceil(reach))};
}

}  // namespace

Typeface::Typeface(const std::filesystem::path& file) : ruler(Open(file)), pen(Open(file)) {}

// SDL_ttf counts its users, so each font holds it open for as long as it lives.
Typeface::Font Typeface::Open(const std::filesystem::path& file) {
    if (TTF_Init() != 0) ThrowSdlError("Cannot start the text renderer");
    Font font(TTF_OpenFont(file.c_str(), rulerSize));
    if (!font) {
        // Closer does not run for a null font, so the count that TTF_Init took is given back here.
        TTF_Quit();
        ThrowSdlError(fmt::format("Cannot read the asset {}", file.string()));
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

void Typeface::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();
}

float Typeface::Advance(char32_t character) {
    return static_cast<float>(Measure(ruler.get(), character).advance) / rulerSize;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    const auto [kerning, isNew] = kernings.try_emplace({left, right});
    if (isNew) {
        // Only shaping reads an OpenType kerning table. The bars keep overhangs out of the width.
        const std::u16string pair{u'|', static_cast<char16_t>(left), static_cast<char16_t>(right), u'|'};
        // If "|AV|" is 1.5 wide, "||" 0.4 and each letter 0.6, the kerning is 1.5 - 0.4 - 0.6 -
        // 0.6 = -0.1.
        kerning->second = Width(pair) - Width(u"||") - Advance(left) - Advance(right);
    }
    return kerning->second;
}

float Typeface::Width(const std::u16string& text) const {
    int width = 0;
    TTF_SizeUNICODE(ruler.get(), reinterpret_cast<const Uint16*>(text.c_str()), &width, nullptr);
    return static_cast<float>(width) / rulerSize;
}

const Typeface::Stamp& Typeface::GetStamp(char32_t character, float size, float outline) {
    // A size of 12.3 becomes 98 steps, or 12.25 pixels, so nearly equal sizes share a stamp. The
    // floor of 1 pixel keeps the font size above zero.
    const int sizeInSteps = static_cast<int>(glm::round(glm::max(size, 1.0F) * stepsPerPixel));
    const auto [stamp, isNew] = stamps.try_emplace({character, sizeInSteps, outline});
    if (isNew) {
        // The inner call asks for outline 0, so it goes no deeper. It may insert into the same
        // map, which leaves references to a std::map's entries valid.
        stamp->second = outline > 0 ? MakeOutline(GetStamp(character, size, 0), outline)
                                    : MakeLetter(character, sizeInSteps);
    }
    return stamp->second;
}

Typeface::Stamp Typeface::MakeLetter(char32_t character, int sizeInSteps) const {
    TTF_SetFontSizeDPI(pen.get(), sizeInSteps, dotsPerInch, dotsPerInch);
    const Box box = Measure(pen.get(), character);
    // The baseline's row in the picture, pushed down when a letter rises above the font's ascent.
    const int baseline = glm::max(TTF_FontAscent(pen.get()), box.top);
    // With an H 700 high on the ruler and 160 steps, the capitals are 112 steps or 14 pixels high,
    // which puts the baseline 7 pixels below the pen.
    const float capitalHeight = static_cast<float>(Measure(ruler.get(), 'H').top * sizeInSteps) / rulerSize;
    const int penToBaseline = static_cast<int>(glm::round(capitalHeight / stepsPerPixel / 2));

    const Owned<SDL_Surface> letter(TTF_RenderGlyph32_Blended(pen.get(), character, {255, 255, 255, 255}));
    if (!letter) return {};
    return {Own(SDL_ConvertSurfaceFormat(letter.get(), SDL_PIXELFORMAT_RGBA32, 0), "Cannot draw a letter"),
            {glm::min(box.left, 0), penToBaseline - baseline}};
}

}  // namespace platform
