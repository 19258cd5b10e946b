#pragma once

#include "engine/drawing/Text.h"
#include "engine/input/Button.h"

/// The look of the game: its colours, its type and its frames. The drawings in assets/art share the palette.
namespace scene::theme {

using engine::Color;
using engine::Rgb;
using engine::TextStyle;

inline const Color ink = Rgb(0x3B2A35);
inline const Color white = Rgb(0xFFFFFF);
inline const Color wood = Rgb(0x8F5A2E);
inline const Color leaf = Rgb(0x3E9140);
inline const Color gold = Rgb(0xFFD23F);
inline const Color shade = Rgb(0x22304F, 0.62F);
/// Around the picture, in a window of another shape.
inline const Color letterbox = Rgb(0x22304F);

/// The sky at the horizon, above the garden, and at the top of the highest flights.
inline const Color lowSky = Rgb(0xCDEFFF);
inline const Color midSky = Rgb(0x4FB3F0);
inline const Color highSky = Rgb(0x4A6FD8);
/// Keeps the clouds of a run well behind what can be hit.
inline const Color cloudTint = Rgb(0xFFFFFF, 0.75F);

struct Wash {
    Color top;
    Color bottom;
};

inline const Wash teaWash{Rgb(0xFFD9B0), Rgb(0xF58F6C)};
inline const Wash snailWash{Rgb(0xDDF5B8), Rgb(0x6CC24A)};
inline const Wash bootsWash{Rgb(0xD9CCF7), Rgb(0x8C78D0)};

// Light type with an outline, for the sky, ribbons and buttons.
inline const TextStyle display{.size = 112, .color = gold, .outlineWidth = 9, .outlineColor = ink};
inline const TextStyle title{.size = 84, .color = white, .outlineWidth = 7, .outlineColor = ink};
inline const TextStyle label{.size = 62, .color = white, .outlineWidth = 6, .outlineColor = ink};
inline const TextStyle note{.size = 44, .color = white, .outlineWidth = 5, .outlineColor = ink};
inline const TextStyle warning{.size = 52, .color = gold, .outlineWidth = 5, .outlineColor = ink};
// Dark type, for panels and cards.
inline const TextStyle heading{.size = 62, .color = ink};
inline const TextStyle goodNews{.size = 52, .color = leaf};
inline const TextStyle body{.size = 46, .color = ink};
inline const TextStyle caption{.size = 36, .color = wood};

/// A drawing that stretches to any size but for its border.
struct Frame {
    const char* sprite;
    float border;
};

inline constexpr Frame panel{"panel", 100};
inline constexpr Frame card{"card", 60};
inline constexpr Frame inset{"inset", 44};
inline constexpr Frame pill{"pill", 48};
/// Red starts a run, green goes on, orange offers a bonus, blue is any other action, and plain declines.
inline constexpr Frame redButton{"button_red", 56};
inline constexpr Frame greenButton{"button_green", 56};
inline constexpr Frame orangeButton{"button_orange", 56};
inline constexpr Frame blueButton{"button_blue", 56};
inline constexpr Frame plainButton{"button_plain", 56};

inline const engine::ColorBlock buttonTints{
    .normal = white, .highlighted = Rgb(0xF5F5F5), .pressed = Rgb(0xD2C8C8)};
inline constexpr float highlightedButtonScale = 1.04F;
inline constexpr float pressedButtonScale = 0.95F;

}  // namespace scene::theme
