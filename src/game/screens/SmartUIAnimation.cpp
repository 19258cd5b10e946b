/*
 * Animates the scale or position of its own object from one unscaled timer. OnStart turns the
 * chosen option into flags, and OnFrame follows the first flag that is set.
 */
#include "game/screens/SmartUIAnimation.h"

#include "engine/core/Clock.h"

namespace game {
namespace {

constexpr float shakeRadiansPerSecond = 25;

}  // namespace

// The option is read once here, so changing selectedAnimation later has no effect.
void SmartUIAnimation::OnStart() {
    originalPosition = Vec2(Object().Position());
    ShrinkAndExpand = selectedAnimation == Options::ShrinkAndExpand;
    AppearFromNothing = selectedAnimation == Options::AppearFromNothing;
    Shake = selectedAnimation == Options::Shake;
}

void SmartUIAnimation::OnFrame() {
    timer += GetClock().UnscaledDelta();
    if (ShrinkAndExpand) {
        Pulse();
    } else if (AppearFromNothing) {
        // The timer is not reset on this path, so the clamp holds the element at maximumScale
        // afterwards.
        ScaleBetween(minimumScale, maximumScale);
    } else if (Shake && timer >= animationDuration) {
        timer = 0;
        StartTask(ShakeOnce());
    }
}

void SmartUIAnimation::Pulse() {
    ScaleBetween(isScalingUp ? minimumScale : maximumScale, isScalingUp ? maximumScale : minimumScale);
    if (timer < animationDuration) return;
    timer = 0;
    isScalingUp = !isScalingUp;
}

void SmartUIAnimation::ScaleBetween(float from, float to) {
    // From 0.5 to 1 over 1 second, a timer of 0.25 gives a scale of 0.625.
    Object().transform.scale = Vec3(glm::mix(from, to, glm::clamp(timer / animationDuration, 0.0F, 1.0F)));
}

Task SmartUIAnimation::ShakeOnce() {
    for (float elapsed = 0; elapsed < animationDuration;) {
        Object().SetPosition(Object().Position() +
                             Vec3(shakeDistance * std::sin(shakeRadiansPerSecond * elapsed), 0, 0));
        elapsed += GetClock().UnscaledDelta();
        co_await NextFrame();
    }
    // The added offsets need not cancel out, so the start position is put back, with z at 0.
    Object().SetPosition(Vec3(originalPosition, 0));
}

}  // namespace game
