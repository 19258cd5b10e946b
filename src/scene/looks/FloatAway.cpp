/*
 * Places its text afresh in every late frame, from its age and the camera's present position, so
 * that the camera's own movement carries the text along.
 */
#include "scene/looks/FloatAway.h"

#include "engine/core/World.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Text.h"

namespace scene {
namespace {

constexpr float riseSpeed = 1.7F;
constexpr float growSeconds = 0.12F;
constexpr float fadeStart = 0.6F;
constexpr float fadeEnd = 1;

}  // namespace

void FloatAway::OnCreate() {
    // Measured once, so the object must be in its place before this runs.
    heightOverCamera = Object().Position().y - GetWorld().camera->Object().Position().y;
}

void FloatAway::OnLateFrame() {
    age += GetClock().Delta();
    const engine::Transform& camera = GetWorld().camera->Object().transform;
    engine::Transform& transform = Object().transform;
    transform.position.y = camera.position.y + heightOverCamera + riseSpeed * age;
    transform.drawOffset = camera.drawOffset;
    // At 0.06 seconds the scale is 0.8; from 0.12 seconds it stays at 1.
    transform.scale = engine::Vec3(glm::mix(0.6F, 1.0F, std::min(age / growSeconds, 1.0F)));
    // Half gone at 0.8 seconds and unseen from 1 second on. The object itself is not removed here.
    Object().Get<engine::Text>()->opacity = 1 - glm::smoothstep(fadeStart, fadeEnd, age);
}

}  // namespace scene
