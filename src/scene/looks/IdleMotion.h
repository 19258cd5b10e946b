#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace scene {

/// Keeps a drawing gently alive without moving its object. Add it before the image that it should move.
class IdleMotion : public engine::Component {
public:
    struct Settings {
        /// How far it swings to and fro, in the object's units, and how far it rocks, in degrees.
        engine::Vec2 drift{0};
        float rock = 0;
        /// Seconds for one swing.
        float period = 1;
        /// Degrees a second.
        float spin = 0;
    };

    explicit IdleMotion(const Settings& settings) : settings(settings) {}

    void OnDraw(engine::DrawContext& context) override;

private:
    const Settings settings;
};

}  // namespace scene
