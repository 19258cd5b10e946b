/*
 * Flies the bee at a speed drawn once, moving it in physics steps and checking the edges once a
 * frame. Each turn goes through Head, which keeps the signs of speed and scale alike.
 */
#include "game/play/BeeEngine.h"

#include "engine/core/World.h"

namespace game {

void BeeEngine::OnStart() {
    engine::Random& random = GetWorld().random;
    const bool right = random.Range(0, 2) == 1;
    speed = random.Range(minSpeed, maxSpeed);
    Head(right);
}

void BeeEngine::OnPhysicsStep() {
    Object().transform.Translate({speed * engine::Clock::fixedDelta, 0});
}

void BeeEngine::CheckBoundaryAndFlip() {
    Vec3 position = Object().Position();
    if (std::abs(position.x) < boundaryX) return;

    // The side decides the direction, so a bee still at the edge next frame keeps heading inward.
    Head(position.x < 0);
    position.x = glm::clamp(position.x, -boundaryX, boundaryX);
    Object().SetPosition(position);
}

void BeeEngine::Head(bool right) {
    isRight = right;
    const float sign = isRight ? 1 : -1;
    speed = sign * std::abs(speed);
    Object().transform.scale.x = sign * scaleMagnitude;
}

}  // namespace game
