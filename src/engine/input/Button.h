#pragma once

#include <functional>
#include <limits>

#include "engine/core/Component.h"
#include "engine/drawing/Color.h"

namespace engine {

/// The tint of a button in each state, and the seconds that a change takes.
struct ColorBlock {
    Color normal{1};
    Color highlighted{1};
    Color pressed{1};
    float fadeDuration = 0.08F;

    bool operator==(const ColorBlock&) const = default;
};

/// Makes its object clickable wherever an image on it or below takes presses. Add it before those images,
/// so that its tint and its swell reach them.
class Button : public Component {
public:
    enum class State { Normal, Highlighted, Pressed };

    explicit Button(std::function<void()> action) : onClick(std::move(action)) {}

    const std::function<void()> onClick;
    ColorBlock colors;
    float highlightedScale = 1;
    float pressedScale = 1;
    /// A press that strays further than this, in logical pixels, is a drag and clicks nothing.
    float dragThreshold = std::numeric_limits<float>::infinity();
    State state = State::Normal;

    void OnEnable() override;
    void OnFrame() override;
    void OnDraw(DrawContext& context) override;

private:
    Color tint{1};
    float scale = 1;
};

}  // namespace engine
