#pragma once

namespace engine {

/// Measures the game's one typeface. Lengths are in ems, so they hold at every size and in every window.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
};

}  // namespace engine
