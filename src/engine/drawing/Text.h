#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/drawing/TextLayout.h"

namespace engine {

/// Lengths are logical pixels, also for a text in the world.
struct TextStyle {
    float size = 48;
    Color color{1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    Align align = Align::Centre;
    /// Lines break to stay within this; 0 for never.
    float wrapWidth = 0;
    /// A wider text shrinks to this; 0 for never.
    float fitWidth = 0;
};

/// A text on a canvas or in the world. See `TextLayout` for what it may hold.
class Text : public Component {
public:
    Text(std::string initialText, const TextStyle& textStyle)
        : style(textStyle), text(std::move(initialText)) {}

    const TextStyle style;
    float opacity = 1;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void OnDraw(DrawContext& context) override;

private:
    std::string text;
    /// Made at the first drawing after a change.
    std::optional<TextLayout> layout;
};

}  // namespace engine
