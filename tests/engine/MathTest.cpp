/*
 * Checks transforms, stepping, rotation blending and random draws against results worked out by
 * hand.
 */
#include <set>

#include "engine/EngineTest.h"

namespace engine {
namespace {

using MathTest = EngineTest;

TEST_F(MathTest, WorldPositionsGoThroughTheParentsBothWays) {
    SceneObject& parent = AddObject("parent");
    parent.transform = {.position = {10, 0, 1}, .rotation = 90, .scale = Vec3(2)};
    SceneObject& child = parent.AddChild("child", {1, 0});
    // The offset (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to (10, 0).
    EXPECT_THAT(child.Position(), IsAt(10, 2));

    child.SetPosition({8, 0, 4});
    // The way back: (8, 0) lies (-2, 0) from the parent, which turns back to (0, 2) and halves to
    // (0, 1). The z is only shifted, 4 - 1, and not scaled.
    EXPECT_THAT(child.transform.position, IsAt(0, 1));
    EXPECT_EQ(child.transform.position.z, 3);

    parent.transform.Translate({1, 0});
    EXPECT_THAT(parent.Position(), IsAt(10, 1));
}

TEST_F(MathTest, MovingTowardsAPointLandsExactlyOnIt) {
    const Vec3 goal(3, 4, 0);
    EXPECT_THAT(MoveTowards(Vec3(0), goal, 2.5F), IsAt(1.5, 2));
    EXPECT_EQ(MoveTowards(Vec3(0), goal, 9), goal);
    EXPECT_EQ(MoveTowards(goal, goal, 0), goal);
}

TEST_F(MathTest, RotationsBlendTheShortWayRoundAndNeverOvershoot) {
    struct Case {
        float from, to, fraction, expected;
    };
    // From 160 to -170 is 30 degrees across the 180 mark, so half of it gives 175. The angles -90
    // and 270 are one direction, and a fraction of 2 counts as 1.
    for (const Case turn :
         {Case{0, 90, 0.5F, 45}, {160, -170, 0.5F, 175}, {-90, 270, 0.5F, -90}, {0, 30, 2, 30}}) {
        EXPECT_NEAR(LerpRotation(turn.from, turn.to, turn.fraction), turn.expected, 0.01) << turn.from;
    }
}

TEST(RandomTest, DrawsCoverTheirRangeAndStayInIt) {
    Random random(1);
    std::set<int> whole;
    std::set<float> real;
    for (int draw = 0; draw < 1000; ++draw) {
        whole.insert(random.Range(-2, 2));
        real.insert(random.Range(-1.0F, 3.0F));
    }

    EXPECT_THAT(whole, ElementsAre(-2, -1, 0, 1));
    EXPECT_NEAR(*real.begin(), -0.95, 0.05);
    EXPECT_NEAR(*real.rbegin(), 2.95, 0.05);
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(RandomTest, ASeedGivesTheSameDrawsEverywhere) {
    // The standard fixes this seed's first outputs: 3499211612 and 581869302 of 2^32.
    Random random(5489);
    // 3499211612 / 2^32 is 0.8147, which times 1000 and cut to a whole number is 814. The float
    // comes from the second output, so a draw uses up exactly one.
    EXPECT_EQ(random.Range(0, 1000), 814);
    EXPECT_NEAR(random.Range(0.0F, 1.0F), 0.135477, 1e-6);
}

}  // namespace
}  // namespace engine
