/*
 * Registers itself as the world's camera and converts between world units and logical pixels, by
 * one scale taken from the screen height.
 */
#include "engine/drawing/Camera.h"

#include "engine/core/World.h"
#include "engine/drawing/Screen.h"

namespace engine {

void Camera::OnCreate() {
    GetWorld().camera = this;
}

float Camera::PixelsPerUnit() const {
    return screen::height / 2 / halfHeight;
}

Vec3 Camera::ScreenToWorld(Vec3 screenPoint) const {
    return Object().Position() + Vec3(screen::ToCanvas(Vec2(screenPoint)) / PixelsPerUnit(), screenPoint.z);
}

Vec2 Camera::WorldToScreen(Vec2 worldPoint) const {
    return Apply(ViewFrom(Vec2(Object().Position())), worldPoint);
}

Affine Camera::DrawnView() const {
    return ViewFrom(Vec2(Object().Position()) + Object().transform.drawOffset);
}

Affine Camera::ViewFrom(Vec2 centre) const {
    // The first argument is where the world origin lands: at 192 pixels per unit, a centre of (1,
    // 0) puts it at (348, 960).
    return MakeAffine(screen::FromCanvas(-centre * PixelsPerUnit()), 0, Vec2(1, -1) * PixelsPerUnit());
}

}  // namespace engine
