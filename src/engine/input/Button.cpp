/*
 * Eases a tint and a scale towards those of the current state, and passes them on by changing the
 * draw context rather than drawing.
 */
#include "engine/input/Button.h"

#include "engine/core/Clock.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

void Button::OnEnable() {
    tint = colors.normal;
    scale = 1;
}

void Button::OnFrame() {
    const float progress = GetClock().UnscaledDelta() * 2;
    // At a duration of 0.08, a frame of 0.01 seconds covers a quarter of what is left, and one of
    // 0.04 all of it. A duration of 0 takes the 1, which avoids dividing by zero.
    const float fade = progress < colors.fadeDuration ? progress / colors.fadeDuration : 1;
    const auto approach = [&](Color wantedTint, float wantedScale) {
        tint = glm::mix(tint, wantedTint, fade);
        scale = glm::mix(scale, wantedScale, fade);
    };
    switch (state) {
        case State::Normal:
            return approach(colors.normal, 1);
        case State::Highlighted:
            return approach(colors.highlighted, highlightedScale);
        case State::Pressed:
            return approach(colors.pressed, pressedScale);
    }
}

void Button::OnDraw(DrawContext& context) {
    context.tint *= tint;
    context.toScreen *= MakeAffine(Vec2(0), 0, Vec2(scale));
}

}  // namespace engine
