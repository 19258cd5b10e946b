/*
 * Pins down the order of work in a frame and the life of objects, from creation to destruction,
 * including errors and suspension. Tests attach Watch, On and Logger to objects, tasks and the
 * mailbox, advance the world and compare the log, whose order is the result. A frame goes through
 * completions, starts, physics steps with overlaps, pointer events, frame callbacks, due tasks and
 * late callbacks, then removes what was destroyed. After a Load, the starts come before the first
 * completion.
 */
#include "engine/EngineTest.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Image.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using FrameTest = EngineTest;

TEST_F(FrameTest, StepsComeInOrder) {
    Ref<SceneObject> doomed = AddObject("doomed");
    world.Instantiate([&](SceneObject& object) {
        object.name = "a";
        object.Add<Camera>(5);
        object.Add<RigidBody>(RigidBody::Type::Dynamic);
        object.Add<Collider>(Collider::Kind::Solid, 1.0F);
        // A delay of 0 still waits for the task stage, after the frame callbacks and before the
        // late ones.
        Watch(object, {"start", "step", "overlap", "down", "frame", "late"}).Invoke(Logger("task"), 0);
        // Added after the watching probe, so it reports after "a late". Destroy has been called by
        // then, but the reference empties only at the end of the frame.
        On(object, "late", [&] { log.emplace_back(doomed ? "not yet destroyed" : "destroyed"); });

        SceneObject& sensor = object.AddChild("sensor");
        sensor.Add<RigidBody>(RigidBody::Type::Static);
        sensor.Add<Collider>(Collider::Kind::Sensor, 1.0F);
    });
    doomed->Destroy();
    // The middle of the screen, where the object's own camera sees its collider.
    world.pointer.Feed(Pointer::Action::Press, {540, 960});
    world.mailbox.Post(Logger("completion"));

    RunFrames();

    EXPECT_THAT(log, ElementsAre("completion", "a start", "a step", "a overlap", "a down", "a frame", "task",
                                 "a late", "not yet destroyed"));
    EXPECT_FALSE(doomed);
}

TEST_F(FrameTest, LoadCreatesAllThenStartsAllBeforeTheFirstCompletion) {
    world.mailbox.Post(Logger("completion"));
    world.Load([&](SceneObject& root) {
        for (const char* name : {"a", "hidden", "b"}) {
            Watch(root.AddChild(name), {"create", "enable", "start"});
        }
        // Switched off while the scene is still being built, so it is created but neither enabled
        // nor started.
        root.Children()[1]->SetActive(false);
    });
    RunFrames();

    EXPECT_THAT(log, ElementsAre("a create", "hidden create", "b create", "a enable", "b enable", "a start",
                                 "b start", "completion"));
}

TEST_F(FrameTest, AnObjectShownByALaterStartAlsoStartsBeforeTheFirstCompletion) {
    world.mailbox.Post(Logger("completion"));
    world.Load([&](SceneObject& root) {
        SceneObject& screen = root.AddChild("screen");
        screen.SetActive(false);
        Watch(screen, {"start"});
        // The manager comes after the screen, so the screen becomes due for its start when its
        // place in the order has already passed.
        On(root.AddChild("manager"), "start", [&screen] { screen.SetActive(true); });
    });
    RunFrames();

    EXPECT_THAT(log, ElementsAre("screen start", "completion"));
}

TEST_F(FrameTest, AnInstanceIsCreatedInsideTheCallAndStartsNextFrame) {
    const Template item = [&](SceneObject& object) {
        object.name = "item";
        Watch(object, {"create", "enable", "start", "frame", "late"});
    };
    On(AddObject("spawner"), "frame", [&] {
        // Spawning in the first frame alone keeps another creation out of the second log.
        if (world.clock.Frame() > 1) return;
        world.Instantiate(item);
        log.emplace_back("returned");
    });

    RunFrames();
    // The instance appears during the frame callbacks, yet even the late stage of this frame
    // passes it by, because it has not started.
    EXPECT_THAT(TakeLog(), ElementsAre("item create", "item enable", "returned"));
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("item start", "item frame", "item late"));
}

TEST_F(FrameTest, ATemplateThatFailsLeavesNothingBehind) {
    const Template broken = [](SceneObject& object) {
        // Something is built before the throw, so there is a half-made object to clear away.
        object.Add<Image>("half built", Vec2(1));
        throw std::runtime_error("broken");
    };
    EXPECT_THROW(world.Instantiate(broken), std::runtime_error);
    RunFrames();

    EXPECT_THAT(world.Root().Children(), IsEmpty());
}

TEST_F(FrameTest, ActivityIsInheritedAndStartComesOnlyOnce) {
    SceneObject& parent = AddObject("parent");
    SceneObject& child = parent.AddChild("child");
    child.tag = "Tagged";
    Watch(child, {"enable", "start", "frame"});
    RunFrames();
    // Drops the entries of the first frame, which hold the only start.
    TakeLog();

    parent.SetActive(false);
    RunFrames();
    EXPECT_TRUE(child.IsActiveSelf());
    EXPECT_THAT(world.FindAllWithTag("Tagged"), IsEmpty());
    EXPECT_THAT(log, IsEmpty());

    parent.SetActive(true);
    // The second call changes nothing, so a single enable is logged.
    parent.SetActive(true);
    RunFrames();
    EXPECT_THAT(world.FindAllWithTag("Tagged"), ElementsAre(&child));
    EXPECT_THAT(log, ElementsAre("child enable", "child frame"));
}

TEST_F(FrameTest, DestructionTakesTheWholeBranchAndEmptiesReferencesEvenWhilePaused) {
    const Ref<SceneObject> parent = AddObject("parent");
    const Ref<SceneObject> child = parent->AddChild("child");
    const Ref<Probe> component = Watch(*child, {"frame"});
    Watch(AddObject("sibling"), {"frame"});
    world.clock.timeScale = 0;

    parent->Destroy();
    parent->Destroy();
    RunFrames(2);

    // The child still gets the frame in which it was destroyed, since removal comes at the end of
    // it. A time scale of 0 does not delay that.
    EXPECT_THAT(log, ElementsAre("child frame", "sibling frame", "sibling frame"));
    EXPECT_FALSE(parent || child || component);
    // Using an empty reference throws instead of reaching a dead object.
    EXPECT_THROW(child->Destroy(), std::logic_error);
}

TEST_F(FrameTest, TimeScaleZeroStopsPhysicsAtOnceButNotFrames) {
    SceneObject& object = AddObject("a");
    Watch(object, {"step", "frame"});
    On(object, "step", [&] { world.clock.timeScale = 0; });
    On(object, "frame", [&] { EXPECT_EQ(world.clock.Delta(), 0); });

    // Each frame is long enough for four steps, but the first step sets the scale to 0 and the
    // other three are dropped. Unscaled time still grows by 2 * 0.08 s.
    RunFrames(2, 4 * Clock::fixedDelta);

    EXPECT_THAT(log, ElementsAre("a step", "a frame", "a frame"));
    EXPECT_NEAR(world.clock.UnscaledTime(), 0.16, 1e-6);
}

TEST_F(FrameTest, PhysicsKeepsItsRateAndAStallIsCapped) {
    Watch(AddObject("a"), {"step"});

    // 601 / 60 = 10.017 s holds 500 whole steps of 0.02 s; the frame beyond 10 s keeps rounding
    // from costing a step.
    RunFrames(601, 1.0F / 60);
    EXPECT_EQ(TakeLog().size(), 500);

    // Without the cap, 30 s would bring 1500 steps.
    RunFrames(1, 30);
    EXPECT_EQ(world.clock.Delta(), Clock::longestDelta);
    EXPECT_EQ(world.clock.UnscaledDelta(), 30);
    EXPECT_EQ(log.size(), 5);
}

TEST_F(FrameTest, AnErrorEndsOnlyTheCallbackThatThrewIt) {
    const auto fail = [] { throw std::runtime_error("expected by the test"); };
    const std::vector<std::string> callbacks{"create", "enable", "start", "step", "frame", "late"};
    world.Load([&](SceneObject& root) {
        SceneObject& object = root.AddChild("a");
        // The failing probes are added ahead of the survivor, so at each stage the error comes
        // first.
        for (const std::string& callback : callbacks) On(object, callback, fail);
        Probe& survivor = Watch(object, callbacks);
        survivor.Invoke(fail, 0);
        survivor.Invoke(Logger("task"), 0);
    });
    world.mailbox.Post(fail);
    world.mailbox.Post(Logger("completion"));

    RunFrames();

    EXPECT_THAT(log, ElementsAre("a create", "a enable", "a start", "completion", "a step", "a frame", "task",
                                 "a late"));
}

TEST_F(FrameTest, SuspensionFreezesAllButCompletionsAndChosenObjectsUntilTheLastResume) {
    Probe& game = Watch(AddObject("game"), {"pause", "resume", "step", "frame"});
    SceneObject& saver = AddObject("saver");
    // This covers children too: the object being watched is the saver's child.
    saver.KeepRunningWhileSuspended();
    Probe& saving = Watch(saver.AddChild("saving"), {"frame"});
    game.Invoke(Logger("game task"), 0);
    saving.Invoke(Logger("saving task"), 0);
    world.mailbox.Post(Logger("completion"));

    world.Suspend();
    // Suspensions are counted, so two of them and one resume leave the world suspended, and
    // "pause" is reported once.
    world.Suspend();
    world.Resume();
    RunFrames();
    EXPECT_THAT(TakeLog(), ElementsAre("game pause", "completion", "saving frame", "saving task"));
    EXPECT_EQ(world.clock.Time(), 0);

    world.Resume();
    RunFrames();
    // The game's task was kept through the suspension and runs in the first frame after it.
    EXPECT_THAT(log, ElementsAre("game resume", "game step", "game frame", "saving frame", "game task"));
}

}  // namespace
}  // namespace engine
