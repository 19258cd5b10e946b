/*
 * Runs small scenes through the physics steps and checks which overlaps are reported, where bodies
 * end up and where they are drawn. Each test starts with one dynamic solid at the origin, and the
 * bodies it adds write their overlaps to a shared log, which is read after some frames have run.
 * Fifty default frames make one second.
 */
#include "engine/EngineTest.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Image.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using Kind = Collider::Kind;
using Type = RigidBody::Type;

class PhysicsTest : public EngineTest {
protected:
    SceneObject& AddBody(const std::string& name, Type type, Kind kind, Vec2 position, Vec2 size = Vec2(1)) {
        const Template body = [&](SceneObject& object) {
            object.name = name;
            object.Add<RigidBody>(type);
            object.Add<Collider>(kind, size);
            Watch(object, {"overlap"});
        };
        return world.Instantiate(body, Vec3(position, 0));
    }

    SceneObject& AddSensor(Vec2 position) { return AddBody("item", Type::Static, Kind::Sensor, position); }

    SceneObject& mover = AddBody("mover", Type::Dynamic, Kind::Solid, {0, 0});
    // A reference into the body itself, so assigning to it steers the mover. It must stay declared
    // after mover, from which it is initialised.
    Vec2& velocity = mover.Get<RigidBody>()->velocity;
};

TEST_F(PhysicsTest, PassingThroughASensorTellsBothOnceAndSlowsNothing) {
    AddSensor({0, -2});
    velocity = {0, -5};

    RunFrames(50);

    EXPECT_THAT(log, testing::UnorderedElementsAre("mover overlap", "item overlap"));
    EXPECT_THAT(mover.Position(), IsAt(0, -5));
}

TEST_F(PhysicsTest, AWallStopsOnlyTheMotionIntoItAndIsNoOverlap) {
    AddBody("wall", Type::Static, Kind::Solid, {2.5F, 0}, {1, 100});
    velocity = {60, -5};

    RunFrames(50);

    // The wall's near face is at 2.5 - 0.5 = 2, and the mover's half width of 0.5 leaves its
    // centre at 1.5.
    EXPECT_NEAR(mover.Position().x, 1.5, 0.03);
    EXPECT_NEAR(velocity.y, -5, 0.01);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(PhysicsTest, ABodyLongAtRestStillMeetsASensorPlacedOnIt) {
    SceneObject& item = AddSensor({9, 9});
    RunFrames(200);

    item.SetPosition(Vec3(0));
    RunFrames();

    EXPECT_EQ(log.size(), 2);
}

TEST_F(PhysicsTest, ADisabledColliderOrAnInactiveObjectMeetsNothing) {
    AddSensor({0, 0}).SetActive(false);
    const Ref<Collider> collider = AddSensor({0, 0}).Get<Collider>();
    collider->SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(log, IsEmpty());

    collider->SetEnabled(true);
    RunFrames();
    // Two entries, one from each side; the inactive item stays silent.
    EXPECT_EQ(log.size(), 2);
}

TEST_F(PhysicsTest, AnOverlapMayChangeBodiesAndWhatItDestroysIsUsedOnlyOnce) {
    AddBody("rival", Type::Dynamic, Kind::Solid, {1.5F, 0});
    // The sensor spans 0.25 to 1.25, so it touches both the mover, which reaches to 0.5, and the
    // rival, which begins at 1. The first report destroys the item, and the second must not reach
    // it.
    SceneObject& item = AddSensor({0.75F, 0});
    On(item, "overlap", [&] {
        item.Get<Collider>()->SetEnabled(false);
        item.Destroy();
        AddSensor({9, 9});
    });

    RunFrames(2, 3 * Clock::fixedDelta);

    EXPECT_THAT(log, testing::Contains("item overlap").Times(1));
}

TEST_F(PhysicsTest, AFallIsDrawnEvenlyBetweenStepsAndSoIsACameraThatFollowsIt) {
    mover.Add<Image>("mover", Vec2(1));
    velocity = {0, -6};
    SceneObject& camera = AddBody("camera", Type::Kinematic, Kind::Sensor, {2, 0});
    camera.Add<Camera>(5);
    On(camera, "step", [&] { camera.transform.Translate({0, -3 * Clock::fixedDelta}); });
    RunFrames(2, 1.0F / 60);

    for (int frame = 0; frame < 12; ++frame) {
        const float before = Draw().at(0).centre.y;
        RunFrames(1, 1.0F / 60);
        // The image falls 6 units a second and the camera 3, so the gap grows by 3 / 60 of a unit,
        // or 9.6 pixels at 192 to the unit, in each frame, whether or not a step falls in it.
        EXPECT_NEAR(Draw().at(0).centre.y - before, (6.0 - 3.0) / 60 * 192, 0.01);
    }
}

TEST_F(PhysicsTest, ABodyBornDuringAStepIsDrawnWhereItWasBorn) {
    Ref<SceneObject> born;
    On(mover, "step", [&] { born = AddBody("born", Type::Dynamic, Kind::Solid, {0, 50}); });

    RunFrames();

    // A new body has no earlier step to blend from, so its offset must be zero.
    EXPECT_THAT(born->transform.drawOffset, IsAt(0, 0));
}

}  // namespace
}  // namespace engine
