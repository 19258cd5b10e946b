/*
 * Drives the scaling, shaking and delay helpers in a bare engine world, without launching the
 * game. The fixture sets the clock's time scale to 0, so a helper that counted scaled time would
 * stand still and fail its test. The tests add objects under the world's root, step time by hand
 * with `Advance`, and read back scale, position or active state.
 */
#include "engine/core/World.h"
#include "game/screens/ActionTimer.h"
#include "game/screens/SmartUIAnimation.h"

namespace {

using engine::Vec3;
using game::SmartUIAnimation;
using Options = SmartUIAnimation::Options;
using testing::ElementsAre;

/// All in a paused world, since these helpers count real time.
class InterfaceHelpers : public testing::Test {
protected:
    engine::World world;

    InterfaceHelpers() { world.clock.timeScale = 0; }

    std::vector<float> ScalesEveryHalfSecond(Options option) {
        engine::SceneObject& element = world.Root().AddChild("Element");
        element.Add<SmartUIAnimation>().selectedAnimation = option;
        std::vector<float> scales;
        // The scale is read after each step, so the samples stand for 0.5, 1, 1.5, 2 and 2.5
        // seconds and the starting scale is not among them.
        for (int frame = 0; frame < 5; ++frame) {
            world.Advance(0.5F);
            scales.push_back(element.transform.scale.x);
        }
        return scales;
    }
};

TEST_F(InterfaceHelpers, AnElementPulsesForEverOrGrowsInOnce) {
    EXPECT_THAT(ScalesEveryHalfSecond(Options::ShrinkAndExpand), ElementsAre(0.75, 1, 0.75, 0.5, 0.75));
    EXPECT_THAT(ScalesEveryHalfSecond(Options::AppearFromNothing), ElementsAre(0.75, 1, 1, 1, 1));
}

TEST_F(InterfaceHelpers, AShakeAddsUpItsStepsAndEndsWhereItBegan) {
    engine::SceneObject& element = world.Root().AddChild("Parent", {100, 0}).AddChild("Element", {20, 7});
    element.Add<SmartUIAnimation>().selectedAnimation = Options::Shake;
    const auto advance = [&](int frames) {
        for (; frames > 0; --frames) world.Advance(0.25F);
    };
    advance(4);
    EXPECT_EQ(element.Position(), Vec3(120, 7, 0));
    advance(2);
    // Two quarter-second steps past the first second, the offset is the sum of both steps and not
    // just the last: 10 * (-0.033 - 0.066) is about -1, which puts x near 119.
    EXPECT_NEAR(element.Position().x, 120 + 10 * (std::sin(6.25) + std::sin(12.5)), 0.001);
    advance(2);
    EXPECT_EQ(element.Position(), Vec3(120, 7, 0));
}

TEST_F(InterfaceHelpers, TheTimerShowsAnObjectWhenDueUnlessItIsStopped) {
    auto& timer = world.Root().AddChild("Timer").Add<game::ActionTimer>();
    const auto showAfter = [&](float delay) -> engine::SceneObject& {
        engine::SceneObject& object = world.Root().AddChild("Button");
        object.SetActive(false);
        timer.ActivateButtonWithDelay(object, delay);
        return object;
    };
    EXPECT_TRUE(showAfter(0).IsActive());
    const engine::SceneObject& soon = showAfter(3);
    const engine::SceneObject& late = showAfter(4);
    // The steps add up to 3 seconds, just when `soon` is due. `late` still has one second to go
    // when the tasks are stopped, so the 5 seconds after that would have shown it.
    world.Advance(2.5F);
    EXPECT_FALSE(soon.IsActive());
    world.Advance(0.5F);
    EXPECT_TRUE(soon.IsActive());

    timer.StopAllTasks();
    world.Advance(5);
    EXPECT_FALSE(late.IsActive());
}

}  // namespace
