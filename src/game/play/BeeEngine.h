#pragma once

#include "game/EngineNames.h"

namespace game {

/// Patrols the column from side to side. The x scale is positive exactly while the bee flies right.
class BeeEngine : public Component {
public:
    static constexpr float scaleMagnitude = 0.27F;

    float minSpeed = 1.5F;
    float maxSpeed = 4.5F;

    void OnStart() override;
    void OnFrame() override { CheckBoundaryAndFlip(); }
    void OnPhysicsStep() override;

private:
    static constexpr float boundaryX = 2.25F;

    void CheckBoundaryAndFlip();
    void Head(bool right);

    /// Negative while it flies left.
    float speed = 0;
    bool isRight = true;
};

}  // namespace game
