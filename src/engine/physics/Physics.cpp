/*
 * Steps a Box2D world on behalf of the registered bodies. `Step` copies transforms and velocities
 * in, simulates, copies the results out and only then delivers the overlaps, so the receivers see
 * the new positions and are free to create or destroy bodies. Bodies add themselves to the shared
 * list on creation and leave it on destruction.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Relies on `RigidBody::OnCreate` having stored its own pointer in the body's user data.
SceneObject& ObjectOf(b2Fixture& fixture) {
    return reinterpret_cast<RigidBody*>(fixture.GetBody()->GetUserData().pointer)->Object();
}

}  // namespace

/// Box2D forbids changes during a step, so overlaps are held until it is over.
class Physics::OverlapQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        b2Fixture& first = *contact->GetFixtureA();
        b2Fixture& second = *contact->GetFixtureB();
        if (first.IsSensor() || second.IsSensor()) pairs.emplace_back(&ObjectOf(first), &ObjectOf(second));
    }

    void Deliver() {
        for (const auto& pair : std::exchange(pairs, {})) {
            // Tested once for each pair, so both sides are told even if the first callback dooms
            // one of them. Later pairs with a doomed object are skipped.
            if (pair.first->IsDoomed() || pair.second->IsDoomed()) continue;  // Already used up this frame.
            pair.first->Notify([&](Component& component) { component.OnOverlap(*pair.second); });
            pair.second->Notify([&](Component& component) { component.OnOverlap(*pair.first); });
        }
    }

private:
    std::vector<std::pair<SceneObject*, SceneObject*>> pairs;
};

// The world is declared after the queue and so is destroyed before it, which keeps the listener
// alive as long as the world may call it.
Physics::Physics()
    : overlaps(std::make_unique<OverlapQueue>()), box2d(std::make_unique<b2World>(b2Vec2_zero)) {
    box2d->SetAllowSleeping(false);  // A sleeping body misses sensors.
    box2d->SetContactListener(overlaps.get());
}

Physics::~Physics() = default;

void Physics::BeginStep() {
    for (RigidBody* body : bodies) body->BeginStep();
}

void Physics::Step(float seconds) {
    for (RigidBody* body : bodies) body->CopyIn();
    box2d->Step(seconds, velocityIterations, positionIterations);
    for (RigidBody* body : bodies) body->CopyOut();
    overlaps->Deliver();
}

void Physics::Interpolate(float fraction) {
    for (RigidBody* body : bodies) body->Interpolate(fraction);
}

SceneObject* Physics::ObjectAt(Vec2 point) {
    // Where shapes overlap, the body that was registered first wins.
    for (RigidBody* body : bodies) {
        body->CopyIn();  // No step may have run since it was placed.
        if (body->Contains(point)) return &body->Object();
    }
    return nullptr;
}

}  // namespace engine
