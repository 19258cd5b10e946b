#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Stretches a sprite along each stretch between its points, which are world positions.
class LineRenderer : public Component {
public:
    LineRenderer(std::string spriteName, float lineWidth) : sprite(std::move(spriteName)), width(lineWidth) {}

    std::vector<Vec3> points;
    /// Shifts where the last point is drawn, so that the line can end at the edge of what sits there.
    Vec2 endOffset{0};

    void OnDraw(DrawContext& context) override;

private:
    std::string sprite;
    float width;
};

}  // namespace engine
