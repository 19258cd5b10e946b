/*
 * Draws one stretched sprite for each pair of neighbouring points, so fewer than two points draw
 * nothing.
 */
#include "engine/drawing/LineRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

void LineRenderer::OnDraw(DrawContext& context) {
    const Affine worldToLocal = glm::inverse(Object().WorldMatrix());
    for (size_t index = 1; index < points.size(); ++index) {
        const Vec2 from(points[index - 1]);
        const Vec2 span = Vec2(points[index]) + (index + 1 == points.size() ? endOffset : Vec2(0)) - from;
        // A span of (3, 4) at width 0.5 is 5 long, so the 0.5 square is stretched 10 times along
        // x.
        const Affine stretch = MakeAffine(from + span / 2.0F, glm::degrees(glm::atan(span.y, span.x)),
                                          {glm::length(span) / width, 1});
        context.DrawSprite(sprite, Vec2(width), Color(1), worldToLocal * stretch);
    }
}

}  // namespace engine
