/*
 * Ties a scene object to its Box2D body. Before a step, `CopyIn` pushes the place, angle and
 * velocity and makes the fixture match the collider's state; after it, `CopyOut` reads a dynamic
 * body back and measures the motion since `BeginStep`. `Interpolate` uses that motion to shift
 * only the drawing, so the true position is left alone.
 */
#include "engine/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "engine/core/World.h"

namespace engine {

RigidBody::~RigidBody() {
    // There is no body if `OnCreate` has not run.
    if (!body) return;
    std::erase(GetWorld().physics.bodies, this);
    body->GetWorld()->DestroyBody(body);
}

void RigidBody::OnCreate() {
    b2BodyDef definition;
    // Box2D is told of a kinematic body's moves as it is of a static one's: by placing it.
    definition.type = type == Type::Dynamic ? b2_dynamicBody : b2_staticBody;
    definition.fixedRotation = true;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);

    Physics& physics = GetWorld().physics;
    body = physics.box2d->CreateBody(&definition);
    physics.bodies.push_back(this);
    // Looked up once, so a `Collider` added to the object later is not picked up.
    collider = Object().Get<Collider>().Get();
    BeginStep();  // It may be born in the middle of one.
}

void RigidBody::BeginStep() {
    if (type != Type::Static) stepStart = Vec2(Object().transform.position);
}

void RigidBody::CopyIn() {
    const Vec3 position = Object().Position();
    const b2Vec2 place(position.x, position.y);
    const float angle = glm::radians(Object().transform.rotation);
    // A body that has not moved is left alone, which spares Box2D from updating its fixtures'
    // place.
    if (body->GetPosition() != place || body->GetAngle() != angle) body->SetTransform(place, angle);
    if (type == Type::Dynamic) {
        // A dynamic body that is not live is held still, but `velocity` keeps its value until
        // `CopyOut`.
        body->SetLinearVelocity(IsLive() ? b2Vec2(velocity.x, velocity.y) : b2Vec2_zero);
    }
    MatchCollider();
}

void RigidBody::CopyOut() {
    if (type == Type::Static) return;
    if (type == Type::Dynamic) {
        Object().SetPosition({body->GetPosition().x, body->GetPosition().y, Object().Position().z});
        velocity = {body->GetLinearVelocity().x, body->GetLinearVelocity().y};
    }
    // A kinematic body is not read back; its motion is whatever its callbacks did to the transform
    // since `BeginStep`.
    lastStepMotion = Vec2(Object().transform.position) - stepStart;
}

void RigidBody::Interpolate(float fraction) {
    // The offset points back from the end of the step. After a move from 10 to 14, a fraction of
    // 0.25 gives 4 * -0.75 = -3, so it is drawn at 11.
    if (type != Type::Static) Object().transform.drawOffset = lastStepMotion * (fraction - 1);
}

bool RigidBody::Contains(Vec2 point) const {
    return fixture && fixture->TestPoint({point.x, point.y});
}

void RigidBody::MatchCollider() {
    const bool wanted = collider && collider->IsLive();
    // The fixture exists exactly while the collider is live, so nothing is done unless that has
    // changed.
    if (wanted == (fixture != nullptr)) return;
    if (!wanted) {
        body->DestroyFixture(std::exchange(fixture, nullptr));
        return;
    }

    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef definition;
    if (collider->radius > 0) {
        circle.m_radius = collider->radius;
        definition.shape = &circle;
    } else {
        // Box2D takes half sizes: a 2 by 1 box is passed as 1 and 0.5.
        box.SetAsBox(collider->size.x / 2, collider->size.y / 2);
        definition.shape = &box;
    }
    definition.isSensor = collider->kind == Collider::Kind::Sensor;
    definition.density = 1;
    definition.friction = 0;
    fixture = body->CreateFixture(&definition);
}

}  // namespace engine
