#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An object's place relative to its parent. y points up; z is a depth that only adds up.
struct Transform {
    Vec3 position{0};
    /// Degrees about z, anticlockwise.
    float rotation = 0;
    Vec3 scale{1};
    /// Added to `position` for drawing only: it smooths what moves at the physics rate.
    Vec2 drawOffset{0};

    Affine Matrix() const { return MakeAffine(Vec2(position), rotation, Vec2(scale)); }
    Affine DrawnMatrix() const { return MakeAffine(Vec2(position) + drawOffset, rotation, Vec2(scale)); }

    /// Moves along the object's own axes: its rotation applies, its scale does not.
    void Translate(Vec2 distance) { position += Vec3(Apply(MakeAffine(Vec2(0), rotation), distance), 0); }
};

}  // namespace engine
