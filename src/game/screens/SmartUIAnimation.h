#pragma once

#include "game/EngineNames.h"

namespace game {

/// Gives an interface element one of three animations, chosen when it starts. They run in real time, so also
/// while the game is paused.
class SmartUIAnimation : public Component {
public:
    enum class Options { ShrinkAndExpand, AppearFromNothing, Shake };

    Options selectedAnimation = Options::ShrinkAndExpand;
    /// Pixels a frame, at most; the frames of one shake add up.
    float shakeDistance = 10;
    /// Seconds for one pass of scaling, for one shake, and from one shake to the next.
    float animationDuration = 1;
    float minimumScale = 0.5F;
    float maximumScale = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    void Pulse();
    void ScaleBetween(float from, float to);
    Task ShakeOnce();

    bool ShrinkAndExpand = false;
    bool AppearFromNothing = false;
    bool Shake = false;
    Vec2 originalPosition{0};
    float timer = 0;
    bool isScalingUp = true;
};

}  // namespace game
