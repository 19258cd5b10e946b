#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/drawing/FontMetrics.h"
#include "platform/system/Sdl.h"

namespace platform {

/// Measures a font file's letters and rasterises them, each only once.
class Typeface : public engine::FontMetrics {
public:
    /// A white picture of one letter, or of its outline.
    struct Stamp {
        /// Empty for a character that has no width.
        Owned<SDL_Surface> picture;
        /// From the pen, which is halfway up the capitals, to the picture's top left corner.
        glm::ivec2 offset;
    };

    explicit Typeface(const std::filesystem::path& file);

    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;

    /// `size` is the em and `outline` the reach beyond the letter, both in pixels.
    const Stamp& GetStamp(char32_t character, float size, float outline);
    void ClearStamps() { stamps.clear(); }

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };
    using Font = std::unique_ptr<TTF_Font, Closer>;

    static Font Open(const std::filesystem::path& file);
    float Width(const std::u16string& text) const;
    Stamp MakeLetter(char32_t character, int sizeInSteps) const;

    /// Stays at one large size, so that measures are the same in every window.
    Font ruler;
    Font pen;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
    std::map<std::tuple<char32_t, int, float>, Stamp> stamps;
};

}  // namespace platform
