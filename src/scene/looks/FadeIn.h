#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/drawing/DrawContext.h"

namespace scene {

/// Keeps its object unseen for a while each time that it is shown, then fades it in. Input is not affected.
/// Add it before what it should fade.
class FadeIn : public engine::Component {
public:
    explicit FadeIn(float delaySeconds) : delay(delaySeconds) {}

    void OnEnable() override { shownAt = GetClock().UnscaledTime(); }

    void OnDraw(engine::DrawContext& context) override {
        context.tint.a *=
            glm::smoothstep(delay, delay + seconds, static_cast<float>(GetClock().UnscaledTime() - shownAt));
    }

private:
    static constexpr float seconds = 0.25F;

    const float delay;
    double shownAt = 0;
};

}  // namespace scene
