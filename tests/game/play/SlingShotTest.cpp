/*
 * Drives the slingshot with simulated pointer events and checks the pouch, its bands and the
 * launch of the gnome. The fixture begins each test in a run with the gnome at rest, and its
 * helpers turn world points into screen points and step the game so that each event is seen.
 * Launching depends on how far the gnome itself has followed the pouch, which is why both the
 * depth of a pull and the time it is held matter.
 */
#include "game/play/SlingShot.h"

#include "game/play/PlayTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using game::SlingShot;

class Slingshot : public support::PlayTest {
protected:
    // Where the gnome waits; the pouch rests at (0, -2), half a unit to its left.
    const Vec3 rest{0.5F, -2, 0};

    Slingshot() {
        StartAtMenu();
        StartRun();
    }

    void PointAt(Action action, Vec2 worldPoint) {
        Game().Point(action, Game().World().camera->WorldToScreen(worldPoint));
        Game().Step();
    }

    // Presses on the resting pouch, since a drag begun elsewhere does not count. The gnome trails
    // behind the pouch, so `heldSeconds` decides how much of the pull it has followed on release.
    void PullAndRelease(float y, float heldSeconds) {
        PointAt(Action::Press, {0, -2});
        PointAt(Action::Move, {0, y});
        Game().RunFor(heldSeconds);
        PointAt(Action::Release, {0, y});
    }
};

TEST_F(Slingshot, ThePouchAndItsBandsFollowADragWithinTheirBounds) {
    const SlingShot& slingshot = *Level().slingShot->Get<SlingShot>();
    // The pouch stays at x 0, and the drag is cut to 3 units from its rest before y is used. For
    // (4, -5) the offset (4, -3) is 5 long, so y becomes -2 - 3 * 3/5 = -3.8. For (0, 2) that
    // would give 1, but y also stops at 0.
    const std::vector<std::pair<Vec2, float>> cases{
        {{1, -3}, -3}, {{0, 2}, 0}, {{0, -9}, -5}, {{4, -5}, -3.8F}, {{-1, -4}, -4}};
    PointAt(Action::Press, {0, -2});
    for (const auto& [pointer, pouchY] : cases) {
        PointAt(Action::Move, pointer);
        EXPECT_EQ(SlingShot::currentPos.x, 0);
        EXPECT_NEAR(SlingShot::currentPos.y, pouchY, 0.001);
        for (size_t band = 0; band < 2; ++band) {
            EXPECT_THAT(slingshot.lineRenderer[band]->points,
                        testing::ElementsAre(slingshot.LRPositions[band]->Position(),
                                             Vec3(0, SlingShot::currentPos.y, 0)));
        }
    }
    PointAt(Action::Release, {-1, -4});
    EXPECT_EQ(SlingShot::currentPos, Vec3(0, -2, 0));
}

TEST_F(Slingshot, OnlyAPullThatTheGnomeHasFollowedFarEnoughLaunches) {
    PullAndRelease(-3.45F, 1);
    EXPECT_EQ(GnomePosition(), rest) << "too shallow";
    PullAndRelease(-5, 0.05F);
    EXPECT_EQ(GnomePosition(), rest) << "too quick";
    PointAt(Action::Press, {0, 1});
    PointAt(Action::Move, {0, -5});
    Game().RunFor(1);
    EXPECT_EQ(GnomePosition(), rest) << "begun beside the slingshot";
    PointAt(Action::Release, {0, -5});
    EXPECT_EQ(Gnome().currentState, PlayerState::OnSlingshot);

    // Together with the pull to -3.45 above, this places the least launching depth about 1.5 units
    // below rest.
    PullAndRelease(-3.55F, 1);
    EXPECT_EQ(Gnome().currentState, PlayerState::LaunchedUp);
    EXPECT_NEAR(SecondsUntil([] { return !Level().slingShot->IsActive(); }), 0.5, 0.02);
}

TEST_F(Slingshot, UnderTheOverlayAPullCanNeitherBeLetGoNorBegun) {
    PointAt(Action::Press, {0, -2});
    PointAt(Action::Move, {0, -5});
    Game().RunFor(1);
    SetOnline(false);
    PointAt(Action::Release, {0, -5});
    ASSERT_EQ(Gnome().currentState, PlayerState::OnSlingshot);

    PointAt(Action::Press, {0, -2});
    PointAt(Action::Move, {0, -5});
    SetOnline(true);
    Game().RunFor(1);
    // The gnome is back at rest although the pointer is still held low, so a press made under the
    // overlay does not turn into a pull once the overlay drops.
    EXPECT_EQ(GnomePosition(), rest);
    PointAt(Action::Release, {0, -5});

    PullAndRelease(-5, 1);
    EXPECT_EQ(Gnome().currentState, PlayerState::LaunchedUp);
}

TEST_F(Slingshot, ATapJustAfterTheLaunchSnapsTheGnomeBackAndItRisesAgain) {
    Game().PullSlingshot();
    Game().RunFor(0.1F);
    PointAt(Action::Press, {0, -2});
    PointAt(Action::Release, {0, -2});
    // The expected height is -2 + 35/60, about -1.417. The rise is counted afresh from rest, not
    // from where the gnome had got to in the first 0.1 seconds.
    EXPECT_NEAR(GnomePosition().y, rest.y + 35.0 / 60, 0.001);
    WaitFor(PlayerState::Falling);
}

}  // namespace
