#pragma once

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"

namespace scene {

/// Springs its object to full size each time that it is shown.
class PopIn : public engine::Component {
public:
    void OnEnable() override { ShowAt(0); }
    void OnFrame() override { ShowAt(std::min(progress + GetClock().UnscaledDelta() / seconds, 1.0F)); }

private:
    static constexpr float seconds = 0.22F;

    void ShowAt(float newProgress) {
        progress = newProgress;
        const float left = 1 - progress;
        // From 0.85, a little past 1, and back.
        Object().transform.scale = engine::Vec3(1 + left * left * (0.3F - 0.45F * left));
    }

    float progress = 0;
};

}  // namespace scene
