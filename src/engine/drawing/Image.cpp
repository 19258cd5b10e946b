/*
 * Hit-tests and draws one rectangle centred on its object.
 */
#include "engine/drawing/Image.h"

#include "engine/core/SceneObject.h"
#include "engine/drawing/DrawContext.h"

namespace engine {

bool Image::Contains(Vec2 canvasPoint) const {
    // Undoing the object's matrix lets the test hold when it is turned or scaled.
    const Vec2 local = glm::abs(Apply(glm::inverse(Object().WorldMatrix()), canvasPoint));
    return local.x <= size.x / 2 && local.y <= size.y / 2;
}

void Image::OnDraw(DrawContext& context) {
    if (!sprite.empty()) context.DrawSprite(sprite, size, color, Affine(1), border);
}

}  // namespace engine
