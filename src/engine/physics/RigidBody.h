#pragma once

#include "engine/physics/Collider.h"

class b2Body;
class b2Fixture;

namespace engine {

/// Puts an object into the physics world, with the shape of its `Collider`. Physics never turns it.
class RigidBody : public Component {
public:
    enum class Type {
        Static,
        /// Moved by its own physics-step callbacks, and drawn smoothly between them.
        Kinematic,
        /// Moved by `velocity` and stopped by solids. Overlaps need one dynamic body.
        Dynamic,
    };

    explicit RigidBody(Type bodyType) : type(bodyType) {}
    ~RigidBody() override;

    /// World units a second.
    Vec2 velocity{0};

    void OnCreate() override;

private:
    friend class Physics;

    void BeginStep();
    void CopyIn();
    void CopyOut();
    void Interpolate(float fraction);
    bool Contains(Vec2 point) const;
    void MatchCollider();

    const Type type;
    const Collider* collider = nullptr;
    b2Body* body = nullptr;
    b2Fixture* fixture = nullptr;
    Vec2 stepStart{0};
    Vec2 lastStepMotion{0};
};

}  // namespace engine
