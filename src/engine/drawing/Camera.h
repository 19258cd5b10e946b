#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// The world's one view: orthographic, upright, looking along +z from its object's position.
class Camera : public Component {
public:
    explicit Camera(float worldHalfHeight) : halfHeight(worldHalfHeight) {}

    float PixelsPerUnit() const;
    /// x and y are logical screen pixels; z is the distance in front of the camera.
    Vec3 ScreenToWorld(Vec3 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// World to screen for drawing, which takes in the object's draw offset.
    Affine DrawnView() const;

    void OnCreate() override;

private:
    Affine ViewFrom(Vec2 centre) const;

    const float halfHeight;
};

}  // namespace engine
