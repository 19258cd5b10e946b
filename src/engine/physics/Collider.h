#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The shape of the `RigidBody` on the same object. Sizes are world units and ignore the object's scale.
/// Disable it to let the body pass through everything.
class Collider : public Component {
public:
    /// A sensor reports overlaps and blocks nothing; a solid blocks other solids.
    enum class Kind { Solid, Sensor };

    Collider(Kind colliderKind, float circleRadius) : kind(colliderKind), radius(circleRadius) {}
    Collider(Kind colliderKind, Vec2 boxSize) : kind(colliderKind), size(boxSize) {}

    const Kind kind;
    /// A circle when this is above 0, else a box of `size`.
    const float radius = 0;
    const Vec2 size{0};
};

}  // namespace engine
