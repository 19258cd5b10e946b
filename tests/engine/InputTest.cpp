/*
 * Tests which object a press reaches and what it does there. The fixture puts a button on a canvas
 * in front of a ball with a collider; the button logs "click" and the ball logs its pointer
 * callbacks, so the log tells who got the press. Tap and Swipe feed pointer actions, run the
 * frames that deliver them and return the log they leave. Tests then switch parts off, cover, move
 * or destroy them, and compare.
 */
#include "engine/EngineTest.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Canvas.h"
#include "engine/drawing/Image.h"
#include "engine/drawing/Screen.h"
#include "engine/input/CanvasGroup.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputModule.h"
#include "engine/input/Raycaster.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

using Action = Pointer::Action;

/// A button on a screen, in front of a wider collider in the world.
class InputTest : public EngineTest {
protected:
    // Canvas points count from the middle. The button's face reaches 100 to each side and the ball
    // 1 unit, or 192 pixels, so 150 hits the ball alone and 500 hits neither.
    static constexpr Vec2 onButton{0, 0};
    static constexpr Vec2 onCollider{150, 0};
    static constexpr Vec2 onNothing{500, 0};

    InputTest() {
        world.Instantiate([&](SceneObject& ball) {
            ball.name = "ball";
            ball.Add<Camera>(5);
            ball.Add<RigidBody>(RigidBody::Type::Static);
            ball.Add<Collider>(Collider::Kind::Sensor, 1.0F);
            Watch(ball, {"down", "drag", "up"});
        });
        // Members are built before this body runs, so the module already exists.
        module.Object().Add<EventSystem>();
    }

    SceneObject& AddScreen() {
        SceneObject& added = AddObject("screen");
        added.Add<Canvas>();
        // Without a raycaster, presses pass through the whole screen to the world.
        added.Add<Raycaster>();
        return added;
    }

    static Image& AddFace(SceneObject& parent) {
        Image& image = parent.AddChild("face").Add<Image>("face", Vec2(200, 100));
        image.takesPresses = true;
        return image;
    }

    void Send(Action action, Vec2 canvasPoint) {
        world.pointer.Feed(action, screen::FromCanvas(canvasPoint));
    }

    // Press and release fall into separate frames, so the pointer is held across a frame boundary.
    std::vector<std::string> Swipe(Vec2 from, Vec2 to) {
        Send(Action::Press, from);
        RunFrames();
        Send(Action::Release, to);
        RunFrames();
        return TakeLog();
    }

    /// Shorter than a frame.
    std::vector<std::string> Tap(Vec2 canvasPoint) {
        // Both are fed before the frame runs, so the press has to count although the pointer is up
        // again by then.
        Send(Action::Press, canvasPoint);
        Send(Action::Release, canvasPoint);
        RunFrames();
        return TakeLog();
    }

    // The order of these members matters: the group and the button need the menu, and the face
    // needs the button.
    InputModule& module = AddObject("events").Add<InputModule>();
    SceneObject& menu = AddScreen();
    CanvasGroup& group = menu.Add<CanvasGroup>();
    Button& button = menu.AddChild("button").Add<Button>(Logger("click"));
    Image& face = AddFace(button.Object());
};

TEST_F(InputTest, ATapWithinOneFrameCountsAndStopsAtTheInterface) {
    // Input must work while game time stands still.
    world.clock.timeScale = 0;
    EXPECT_THAT(Tap(onButton), ElementsAre("click"));
    EXPECT_THAT(Tap(onCollider), ElementsAre("ball down", "ball up"));
    EXPECT_THAT(Tap(onNothing), IsEmpty());
    // The last tap hit nothing and was released within the frame, yet the pointer still reports
    // its press until the next frame.
    EXPECT_TRUE(world.pointer.WasPressedThisFrame());
    RunFrames();
    EXPECT_FALSE(world.pointer.WasPressedThisFrame());
}

TEST_F(InputTest, WhateverWasPressedKeepsThePointerUntilItsRelease) {
    // The press decides who gets the rest: the ball also gets the release over the button, which
    // does not click. A press that starts on the button and ends off it neither clicks nor reaches
    // the ball.
    EXPECT_THAT(Swipe(onCollider, onButton), ElementsAre("ball down", "ball drag", "ball up"));
    EXPECT_THAT(Swipe(onButton, onCollider), IsEmpty());
    EXPECT_THAT(Swipe(onNothing, onButton), IsEmpty());
}

TEST_F(InputTest, EachSwitchEitherSwallowsAPressOrLetsItThrough) {
    // An empty log: the button does not click, and the ball behind it hears nothing either.
    const std::vector<std::string> swallowed;
    const std::vector<std::string> through{"ball down", "ball up"};
    const struct {
        const char* name;
        std::function<void(bool)> set;
        std::vector<std::string> whenOff;
    } switches[] = {
        {"module", [&](bool on) { module.SetEnabled(on); }, swallowed},
        {"interactable", [&](bool on) { group.interactable = on; }, swallowed},
        {"button", [&](bool on) { button.SetEnabled(on); }, swallowed},
        {"suspension", [&](bool on) { on ? world.Resume() : world.Suspend(); }, swallowed},
        {"blocksRaycasts", [&](bool on) { group.blocksRaycasts = on; }, through},
        {"raycaster", [&](bool on) { menu.Get<Raycaster>()->SetEnabled(on); }, through},
        {"image", [&](bool on) { face.SetEnabled(on); }, through},
        {"screen", [&](bool on) { menu.SetActive(on); }, through},
    };
    for (const auto& toggle : switches) {
        SCOPED_TRACE(toggle.name);
        toggle.set(false);
        EXPECT_EQ(Tap(onButton), toggle.whenOff);
        // Switching back on must bring exactly one click, so a swallowed tap is not delivered
        // late, and the next switch starts from a working button.
        toggle.set(true);
        EXPECT_THAT(Tap(onButton), ElementsAre("click"));
    }
}

TEST_F(InputTest, WhatIsDrawnLaterCoversAButton) {
    // Both parents exist before the loop begins. The first cover is a later sibling of the button,
    // the second lies on a later screen.
    for (SceneObject* parent : {&menu, &AddScreen()}) {
        Image& cover = AddFace(*parent);
        EXPECT_THAT(Tap(onButton), IsEmpty());
        // A cover that takes no presses is still drawn but lets them through, so the first one
        // does not disturb the second round.
        cover.takesPresses = false;
        EXPECT_THAT(Tap(onButton), ElementsAre("click"));
    }
}

TEST_F(InputTest, AButtonIsHitWhereItsTransformPutsIt) {
    button.Object().transform = {.position = {0, 600, 0}, .rotation = 90, .scale = Vec3(2)};

    // Turned and doubled, the 200 by 100 face is 200 wide and 400 high around (0, 600). (90, 790)
    // is 90 and 190 from its middle and hits; (110, 600) is 10 beyond its side, though it would
    // hit without the turn.
    EXPECT_THAT(Tap({90, 790}), ElementsAre("click"));
    EXPECT_THAT(Tap({110, 600}), IsEmpty());
}

TEST_F(InputTest, AButtonDestroyedWhileHeldDoesNotClick) {
    // Destruction waits for the end of the frame, so the button still takes the press, which keeps
    // it from the ball, and is gone by the release.
    button.Object().Destroy();
    EXPECT_THAT(Swipe(onButton, onButton), IsEmpty());
}

TEST_F(InputTest, AButtonTakesTheTintOfItsState) {
    button.colors = {.highlighted = Color(0.75F), .pressed = Color(0.5F), .fadeDuration = 0};
    const auto tintAfter = [&](Action action, Vec2 canvasPoint) {
        Send(action, canvasPoint);
        // With a fade of 0, a frame of no length is enough to change the tint.
        RunFrames(1, 0);
        return Draw().at(0).tint.r;
    };

    EXPECT_EQ(tintAfter(Action::Move, onButton), 0.75F);
    EXPECT_EQ(tintAfter(Action::Press, onButton), 0.5F);
    // The pointer is still down here, but off the button the pressed tint gives way to plain
    // white.
    EXPECT_EQ(tintAfter(Action::Move, onNothing), 1);
}

}  // namespace
}  // namespace engine
