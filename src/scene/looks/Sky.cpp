#include "scene/looks/Sky.h"

#include "engine/core/World.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawContext.h"
#include "engine/drawing/Screen.h"
#include "scene/Theme.h"

namespace scene {
namespace {

/// The height at which the sky is half as deep as it ever gets.
constexpr float halfDepthHeight = 250;

}  // namespace

void Sky::OnDraw(engine::DrawContext& context) {
    const float height = std::max(GetWorld().camera->Object().Position().y, 0.0F);
    const float depth = height / (height + halfDepthHeight);
    context.painter.FillGradient(
        engine::screen::size, engine::MakeAffine(engine::screen::FromCanvas(engine::Vec2(0))),
        glm::mix(theme::midSky, theme::highSky, depth), glm::mix(theme::lowSky, theme::midSky, depth));
}

}  // namespace scene
