#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Throws sprites out of its object, in the object's own space and in scaled time. A burst destroys its
/// object once it is spent; a stream runs for as long as the object is active.
class ParticleEffect : public Component {
public:
    struct Range {
        float low;
        float high;
    };

    struct Settings {
        std::vector<std::string> sprites;
        Vec2 size{0.3F};
        int burst = 0;
        float perSecond = 0;
        Range speed{0, 0};
        /// Degrees, anticlockwise from +x.
        Range direction{0, 360};
        Range lifetime{1, 1};
        /// Degrees a second, either way, at most.
        float spin = 0;
        float gravity = 0;
        /// The scale at birth and at death.
        Range growth{1, 1};
    };

    explicit ParticleEffect(Settings effectSettings) : settings(std::move(effectSettings)) {}

    void OnEnable() override;
    void OnFrame() override;
    void OnDraw(DrawContext& context) override;

private:
    struct Particle {
        const std::string* sprite;
        Vec2 velocity;
        float spin;
        float lifetime;
        float age = 0;
    };

    void Emit();

    const Settings settings;
    std::vector<Particle> particles;
    float owed = 0;
};

}  // namespace engine
