/*
 * Follows the gnome through a whole flight, from the rise and the turn at the top to the steered
 * fall and the last smash. The tests feed pointer events and single frames to the game and compare
 * positions, timings and points with exact figures. Those on hits empty the generated column first
 * and place their own items, so that nothing else is met by chance. Steering is measured in screen
 * pixels, the movement it causes in world units.
 */
#include "engine/drawing/ParticleEffect.h"
#include "engine/drawing/Text.h"
#include "game/play/PlayTest.h"
#include "game/screens/FloatingTextEngine.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::PlayerEngine;

class Flight : public support::PlayTest {
protected:
    static constexpr float fallPerFrame = 7 * support::GameHarness::frameSeconds;

    template <class T>
    std::vector<T*> All() {
        return Game().World().Root().GetAllBelow<T>();
    }

    // The press gets a frame of its own, so that the move starts from a known point. The second
    // before the release gives the gnome time to catch up.
    void Drag(float fromX, float toX) {
        Game().Point(Action::Press, {fromX, 1400});
        Game().Step();
        Game().Point(Action::Move, {toX, 1400});
        Game().RunFor(1);
        Game().Point(Action::Release, {toX, 1400});
    }
};

TEST_F(Flight, TheGnomeRisesTo40JumpsToItsTopTurnsAndFallsToTheBottom) {
    StartAtMenu();
    StartRun();
    EmptyTheColumn();
    Game().PullSlingshot();
    float lastSeen = GnomePosition().y;
    // Steps before each test of the state, so lastSeen ends as the height in the last frame of the
    // rise.
    for (Game().Step(); Gnome().currentState == PlayerState::LaunchedUp; Game().Step()) {
        // The rise covers 35 units a second at 60 frames a second.
        ASSERT_NEAR(GnomePosition().y - lastSeen, 35.0 / 60, 0.001);
        ASSERT_TRUE(Gnome().rainBowPS->IsActive());
        lastSeen = GnomePosition().y;
    }
    // One frame covers about 0.58, so the last height below 40 lies somewhere between 39.4 and 40.
    EXPECT_NEAR(lastSeen, 39.7, 0.3);
    EXPECT_EQ(Gnome().currentState, PlayerState::None);
    EXPECT_FALSE(Gnome().rainBowPS->IsActive());
    EXPECT_EQ(CameraPosition(), Vec3(0, 66, -20));

    // Half a second passes at the top before the fall begins.
    EXPECT_NEAR(SecondsUntil([] { return Gnome().currentState == PlayerState::Falling; }), 0.5, 0.02);
    EXPECT_EQ(GnomePosition(), Vec3(0, 68, 0));
    EXPECT_EQ(Gnome().Object().transform.rotation, 90);
    // From 68 down to 5 at 7 units a second takes nine seconds.
    EXPECT_NEAR(SecondsUntil([&] { return Game().IsShown("gameOverScreen"); }), (68 - 5) / 7.0, 0.06);
    EXPECT_FALSE(PlayerEngine::Instance());
}

TEST_F(Flight, ALowFlightTurnsAtItsOwnTop) {
    content["HeightLevel"] = 21;
    StartAtMenu();
    StartFalling();
    // This top lies below the 40 at which a higher flight jumps, so the rise has to end earlier.
    EXPECT_EQ(GnomePosition().y, 39);
}

TEST_F(Flight, TheFallIsDrawnEvenlyThoughPhysicsStepsMoreRarelyThanFrames) {
    StartAtMenu();
    StartEmptyFall();
    Game().RunFor(0.1F);
    const auto onScreen = [&](Vec2 point) {
        return engine::Apply(Game().World().camera->DrawnView(), point).y;
    };
    const auto gnomeOnScreen = [&] {
        // Uses the matrix for drawing, not the position, because the position changes only with
        // the physics steps.
        return onScreen(engine::Apply(Gnome().Object().transform.DrawnMatrix(), Vec2(0)));
    };
    // A fixed point in the world, whose movement on the screen shows how far the camera has
    // fallen.
    const Vec2 landmark(0, 60);
    const float gnomeRow = gnomeOnScreen();

    // Sweeps from wall to wall, since a collision must not show in the fall either.
    Game().Point(Action::Press, {540, 1400});
    for (int frame = 0; frame < 180; ++frame) {
        const float before = onScreen(landmark);
        // Swings between 0 and 1080, the full width of the screen, about once in 38 frames.
        Game().Point(Action::Move, {540 + 540 * std::sin(static_cast<float>(frame) / 6), 1400});
        Game().Step();
        // A world unit is 192 pixels here, so the landmark has to shift by about 22.4 in each
        // frame.
        ASSERT_NEAR(before - onScreen(landmark), fallPerFrame * 192, 0.5) << "frame " << frame;
        // The camera falls together with the gnome, so the gnome stays in its row.
        ASSERT_NEAR(gnomeOnScreen(), gnomeRow, 0.1) << "frame " << frame;
    }
}

TEST_F(Flight, ADragMovesTheGnomeByItsLengthAndTurnsItThatWayButNotThroughAWall) {
    StartAtMenu();
    StartEmptyFall();
    const Vec3& scale = Gnome().Object().transform.scale;

    // 150 pixels move the gnome by about one unit, so the 300 back to the left take it from 1 to
    // -1. The sign of the vertical scale shows the way it faces.
    Drag(100, 250);
    EXPECT_NEAR(GnomePosition().x, 1, 0.15);
    EXPECT_EQ(scale, Vec3(0.15F, -0.15F, 0));
    Drag(900, 600);
    EXPECT_NEAR(GnomePosition().x, -1, 0.3);
    Game().RunFor(0.2F);
    EXPECT_EQ(scale, Vec3(0.15F, 0.15F, 0));

    // The full width would carry it about seven units, but it must stop at the wall.
    Drag(0, 1080);
    EXPECT_NEAR(GnomePosition().x, 2.45, 0.03);
    Drag(1080, 0);
    EXPECT_NEAR(GnomePosition().x, -2.45, 0.03);
}

TEST_F(Flight, ADragOnTheBannerSteersAndOnlyATapOpensIt) {
    StartAtMenu();
    StartEmptyFall();
    // Presses on the banner, goes to the furthest point and lets go at the last one, which may
    // differ. It returns whether the advertisement opened.
    const auto opensAfter = [&](float furthestX, float lastX) {
        Game().Point(Action::Press, {400, 70});
        Game().Step();
        Game().Point(Action::Move, {furthestX, 70});
        Game().RunFor(0.5F);
        Game().Point(Action::Release, {lastX, 70});
        Game().Step();
        return Game().IsShown("adScreen");
    };
    ASSERT_FALSE(opensAfter(550, 550));
    EXPECT_GT(GnomePosition().x, 0.5);
    // The finger ends where it began, so comparing only the two ends would take this for a tap.
    ASSERT_FALSE(opensAfter(550, 400)) << "there and back";
    // Here the whole distance comes with the release, with no movement before it.
    ASSERT_FALSE(opensAfter(400, 550)) << "within the last frame";
    // Eight pixels are still accepted as a tap.
    EXPECT_TRUE(opensAfter(408, 408)) << "an unsteady finger";
}

TEST_F(Flight, LettingGoInMidDragStopsTheDriftAtOnce) {
    StartAtMenu();
    StartEmptyFall();
    Game().Point(Action::Press, {100, 1400});
    Game().Step();
    // One frame is too short to cover 300 pixels, so the gnome is still on its way when the finger
    // lifts.
    Game().Point(Action::Move, {400, 1400});
    Game().Step();
    Game().Point(Action::Release, {400, 1400});
    Game().Step();
    const float x = GnomePosition().x;
    Game().RunFor(0.5F);
    // Compared exactly, since even a slow drift would be wrong.
    EXPECT_EQ(GnomePosition().x, x);
}

TEST_F(Flight, APointerHeldBeforeTheFallBeginsOrResumesDoesNotThrowTheGnome) {
    // The fixture fills this list with a unit that never loads, and without an advertisement there
    // would be no revive offer.
    Advertise("Rewarded_Revive");
    StartAtMenu();
    StartRun();
    EmptyTheColumn();
    Game().PullSlingshot();
    // Pressed far from the centre during the rise; the fall must take this as its starting point
    // and not as a drag.
    Game().Point(Action::Press, {1000, 1000});
    WaitFor(PlayerState::Falling);
    Game().RunFor(0.5F);
    EXPECT_EQ(GnomePosition().x, 0) << "held through the rise";

    Hit(Thorns);
    // Moves 950 pixels while the fall is interrupted, which would throw the gnome against the wall
    // if it counted.
    Game().Point(Action::Move, {50, 1000});
    Game().Step();
    Manager().RevivePlayer();
    Game().RunFor(0.5F);
    EXPECT_EQ(GnomePosition().x, 0) << "moved during the revive offer";

    SetOnline(false);
    Game().Point(Action::Move, {1000, 1000});
    SetOnline(true);
    Game().RunFor(0.5F);
    EXPECT_EQ(GnomePosition().x, 0) << "moved behind the overlay";
}

TEST_F(Flight, AnItemIsWorthMoreWithEveryHundredOfTheGnomesHeight) {
    content["HeightLevel"] = 200;
    content["SmashLevel"] = 9;
    StartAtMenu();
    StartEmptyFall();
    // Hit places the item half a unit below the gnome, so at 200.4 and 100.4 the item itself is
    // under the hundred. The higher values therefore show that the gnome's height decides.
    const std::vector<std::tuple<float, Item, int>> cases{{200.4F, Flowerpot, 50},
                                                          {199.9F, Pumpkin, 40},
                                                          {100.4F, Golden, 200},
                                                          {99.9F, Golden, 150},
                                                          {20, Pumpkin, 30}};
    for (const auto& [height, item, value] : cases) {
        const int before = Points().ProtectedDuringCurrency;
        GnomePosition().y = height;
        Hit(item);
        EXPECT_EQ(Points().ProtectedDuringCurrency - before, value) << height;
        // The last text in the list belongs to the newest smash; earlier ones may still be
        // floating.
        EXPECT_EQ(All<game::FloatingTextEngine>().back()->Object().Get<engine::Text>()->GetText(),
                  std::to_string(value));
    }
    EXPECT_EQ(Gnome().remainingSmashes, 4);
}

TEST_F(Flight, AfterTheLastSmashTheGnomeTouchesNothingAndSinksForASecond) {
    content["SmashLevel"] = 1;
    StartAtMenu();
    StartEmptyFall();
    // Two items in the same place, but with one smash left only the first may pay its 30.
    Place(Pumpkin, GnomePosition());
    Place(Pumpkin, GnomePosition());
    WaitFor(PlayerState::DoneSmash);
    EXPECT_EQ(Points().ProtectedDuringCurrency, 30);

    const Vec3 camera = CameraPosition();
    const float height = GnomePosition().y;
    // Lies in the gnome's path and would end the run at once if it could still be touched.
    Place(Thorns, GnomePosition() - Vec3(0, 2, 0));
    Game().RunFor(0.5F);
    // Sinks at ten units a second while the camera stays where it is.
    EXPECT_NEAR(height - GnomePosition().y, 5, 0.01);
    EXPECT_EQ(CameraPosition(), camera);

    Game().Press("Pause");
    // The pause must not count: half of the second has passed before it, and the other half
    // remains after it.
    Game().RunFor(2);
    Game().Press("Resume");
    EXPECT_NEAR(SecondsUntil([&] { return Game().IsShown("gameOverScreen"); }), 0.5, 0.04);
}

TEST_F(Flight, ASmashsEffectsRemoveThemselvesInGameTime) {
    StartAtMenu();
    StartEmptyFall();
    Hit(Pumpkin);
    Game().Press("Pause");
    // Longer than the two seconds the effects last, so they survive only if their time stands
    // still during the pause.
    Game().RunFor(3);
    Game().Press("Resume");
    EXPECT_FALSE(All<engine::ParticleEffect>().empty());
    EXPECT_NEAR(SecondsUntil([&] { return All<game::FloatingTextEngine>().empty(); }), 2, 0.05);
    EXPECT_TRUE(All<engine::ParticleEffect>().empty());
}

TEST_F(Flight, ASmashsEffectsDoNotOutliveTheirRun) {
    StartAtMenu();
    // The thorns follow the smash directly, so its effects are still alive when the run ends.
    PlayRunSmashing(Pumpkin);
    Game().Press("BackToMenu");
    StartRun();
    EXPECT_TRUE(All<game::FloatingTextEngine>().empty());
    EXPECT_TRUE(All<engine::ParticleEffect>().empty());
}

}  // namespace
