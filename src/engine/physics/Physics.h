#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"

class b2World;

namespace engine {

class RigidBody;
class SceneObject;

/// The world's bodies: no gravity, no friction, no sleep. Transforms are the truth: they are copied in
/// before each step and out after it, so game code may place a body at any time.
class Physics {
public:
    Physics();
    ~Physics();

    /// Notes where the bodies stand, before the physics-step callbacks can move them.
    void BeginStep();
    /// Moves the bodies, then tells both objects of each new overlap.
    void Step(float seconds);
    /// Draws moving bodies `fraction` of the way through their last step.
    void Interpolate(float fraction);

    /// The object of a live collider at a world position, if there is one.
    SceneObject* ObjectAt(Vec2 point);

private:
    friend class RigidBody;
    class OverlapQueue;

    std::unique_ptr<OverlapQueue> overlaps;
    std::unique_ptr<b2World> box2d;
    std::vector<RigidBody*> bodies;
};

}  // namespace engine
