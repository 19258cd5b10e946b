#pragma once

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
/// A 2D transformation in homogeneous coordinates.
using Affine = glm::mat3;

/// Scales, then turns by `degrees` from +x towards +y, then moves to `position`.
Affine MakeAffine(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

inline Vec2 Apply(const Affine& affine, Vec2 point) {
    return Vec2(affine * Vec3(point, 1));
}

/// How much `affine` lengthens each axis.
inline Vec2 ScaleOf(const Affine& affine) {
    return {glm::length(affine[0]), glm::length(affine[1])};
}

/// At most `step` from `from` towards `to`, landing exactly on it once within reach.
Vec3 MoveTowards(Vec3 from, Vec3 to, float step);
Vec3 LimitLength(Vec3 vector, float longest);
/// Normalised linear interpolation of two rotations about z, in degrees, the short way round and no further
/// than `to`.
float LerpRotation(float from, float to, float fraction);

}  // namespace engine
