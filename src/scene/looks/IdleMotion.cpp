#include "scene/looks/IdleMotion.h"

#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/drawing/DrawContext.h"

namespace scene {

void IdleMotion::OnDraw(engine::DrawContext& context) {
    const double time = GetClock().UnscaledTime();
    // Its height sets its phase, so that neighbours do not swing in step.
    const double phase = time / settings.period * 2 * std::numbers::pi + Object().transform.position.y;
    const auto swing = static_cast<float>(std::sin(phase));
    const auto turned = static_cast<float>(std::fmod(time * settings.spin, 360));
    context.toScreen *= engine::MakeAffine(settings.drift * swing, settings.rock * swing + turned);
}

}  // namespace scene
