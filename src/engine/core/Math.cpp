/*
 * Builds 2D transforms and moves vectors or angles by bounded amounts.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Affine MakeAffine(Vec2 position, float degrees, Vec2 scale) {
    Vec2 along(1, 0);
    if (degrees != 0) along = {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
    // The columns are the turned, scaled axes and the position: 90 degrees with scale (2, 3) gives
    // about (0, 2) and (-3, 0).
    return {Vec3(along * scale.x, 0), Vec3(Vec2(-along.y, along.x) * scale.y, 0), Vec3(position, 1)};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The first case also keeps a zero distance out of the division.
    return distance <= step ? to : from + (to - from) / distance * step;
}

Vec3 LimitLength(Vec3 vector, float longest) {
    return glm::dot(vector, vector) > longest * longest ? glm::normalize(vector) * longest : vector;
}

float LerpRotation(float from, float to, float fraction) {
    const auto aboutZ = [](float degrees) { return glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1)); };
    const glm::quat start = aboutZ(from);
    // Negating a quaternion keeps its rotation, so 350 to 10 degrees passes through 0, not 180.
    const glm::quat end = glm::dot(start, aboutZ(to)) < 0 ? -aboutZ(to) : aboutZ(to);
    return glm::degrees(glm::roll(glm::normalize(glm::lerp(start, end, glm::clamp(fraction, 0.0F, 1.0F)))));
}

}  // namespace engine
