#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/drawing/Color.h"

namespace engine {

/// A sprite centred on its object, in the world or on a canvas. Without a sprite it draws nothing, but can
/// still take presses.
class Image : public Component {
public:
    Image(std::string spriteName, Vec2 restingSize) : sprite(std::move(spriteName)), size(restingSize) {}

    std::string sprite;
    /// In the object's units: pixels on a canvas, world units elsewhere.
    Vec2 size;
    Color color{1};
    /// Pixels of each edge that are not stretched, for frames that come in many sizes.
    float border = 0;
    bool takesPresses = false;

    bool Contains(Vec2 canvasPoint) const;

    void OnDraw(DrawContext& context) override;
};

}  // namespace engine
