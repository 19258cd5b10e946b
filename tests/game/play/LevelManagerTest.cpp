/*
 * Checks the column that the gnome falls through: how it is generated, how it is cleared between
 * runs and how bees move in it. The layout test repeats the generator's random draws on a copy of
 * the world's random source and expects the same names and positions. This works only if both draw
 * in the same order, so a change to the generation must be mirrored here.
 */
#include "game/play/PlayTest.h"

namespace {

using engine::Vec3;

class Column : public support::PlayTest {
protected:
    using Layout = std::vector<std::pair<std::string, Vec3>>;

    /// Names each template after its index, so that a layout tells them apart.
    static void LabelTemplates() {
        // The returned function copies name and tag, because it is called long after the loop that
        // made it.
        const auto labelled = [](std::string name, std::string tag) {
            return
                [=](engine::SceneObject& object) { std::tie(object.name, object.tag) = std::tie(name, tag); };
        };
        for (size_t index = 0; index < 5; ++index) {
            Level().Items.at(index) = labelled("item" + std::to_string(index), "Item_Normal");
        }
        Level().clouds = {labelled("cloud0", "Cloud"), labelled("cloud1", "Cloud")};
    }

    // The random source is taken by value, so the draws made here do not move the world's own
    // source forward.
    static Layout LayoutOf(engine::Random random, int heightLevel, bool withoutEnemies) {
        Layout layout;
        for (int height = 0; height <= heightLevel; height += 5) {
            // The upper bound is exclusive, so the roll runs from 1 to 100: up to 70 gives an
            // ordinary item, 71 to 90 thorns, and above 90 a bee. It is drawn even without
            // enemies, which keeps the sequence aligned.
            const int roll = random.Range(1, 101);
            const int hazard = roll > 90 ? Bee : Thorns;
            const int index = roll <= 70 || withoutEnemies ? random.Range(1, 4) : hazard;
            // The height is drawn before the sideways position; swapping the two would change
            // every later value.
            const float y = static_cast<float>(height + 10) + random.Range(-0.75F, 0.75F);
            layout.emplace_back("item" + std::to_string(index), Vec3(random.Range(-2.0F, 2.0F), y, 0));
        }
        // Clouds begin at 10 whatever the level, so a level of -1 has clouds but no items.
        for (float y = 10; y <= static_cast<float>(heightLevel + 20); y += random.Range(3.0F, 10.0F)) {
            const int index = random.Range(0, 2);
            layout.emplace_back("cloud" + std::to_string(index), Vec3(random.Range(-2.5F, 2.5F), y, 0));
        }
        return layout;
    }
};

TEST_F(Column, ASeedsLevelStaysTheSame) {
    StartAtMenu();
    LabelTemplates();
    // -1 gives no row of items, 4 gives one, and 2000 gives 401.
    const std::vector<std::pair<int, bool>> cases{
        {-1, false}, {4, false}, {50, false}, {2000, false}, {500, true}};
    for (const auto& [heightLevel, withoutEnemies] : cases) {
        game::CloudSaveSystem::cloudSaveData->HeightLevel = heightLevel;
        Manager().withoutEnemies = withoutEnemies;
        // Must come before GenerateLevel, which uses up the very draws that are predicted here.
        const Layout expected = LayoutOf(Game().World().random, heightLevel, withoutEnemies);
        Level().GenerateLevel();

        Layout layout;
        for (const auto& child : Level().Object().Children()) {
            layout.emplace_back(child->name, child->Position());
        }
        EXPECT_EQ(layout, expected) << heightLevel;
        // Cleared after each case, so that the next layout lists only its own objects.
        Level().EraseLevel();
        Game().Step();
    }
}

TEST_F(Column, TheGameOverClearsItAndTheNextRunStartsAfresh) {
    content["HeightLevel"] = 300;
    StartAtMenu();
    StartFalling();
    // Uses up one smash before the bee ends the run, so the count of 5 below shows that it was
    // restored.
    Hit(Golden);
    Hit(Bee);
    EXPECT_TRUE(Level().Object().Children().empty());
    EXPECT_FALSE(Game().IsShown("Gnome"));

    Game().Press("BackToMenu");
    StartRun();
    EXPECT_EQ(GnomePosition(), Vec3(0.5F, -2, 0));
    EXPECT_EQ(Gnome().Object().transform.rotation, -90);
    EXPECT_EQ(Gnome().remainingSmashes, 5);
    EXPECT_EQ(CameraPosition(), Vec3(0, -2, -20));
    Game().PullSlingshot();
    WaitFor(PlayerState::Falling);
}

TEST_F(Column, BeesPatrolBetweenTheBoundsFacingWhereTheyGo) {
    StartAtMenu();
    for (int count = 0; count < 6; ++count) {
        const auto bee = Place(Bee, {0, 20, 0});
        const engine::Transform& transform = bee->transform;
        Game().RunFor(0.4F);
        // Even at 4.6 a second a bee covers only 1.84 in this time, short of the bound at 2.25, so
        // the distance still gives its speed.
        EXPECT_THAT(std::abs(transform.position.x) / 0.4F,
                    testing::AllOf(testing::Gt(1.4), testing::Lt(4.6)));

        int turns = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // A copy, whereas the reference above follows the moving bee.
            const engine::Transform before = transform;
            Game().Step();
            // Movement and scale must have the same sign; zero allows for a frame without
            // movement.
            ASSERT_GE((transform.position.x - before.position.x) * before.scale.x, 0) << "it flew backwards";
            ASSERT_LE(std::abs(transform.position.x), 2.25F);
            if (transform.scale.x != before.scale.x) ++turns;
        }
        // Five seconds at the slowest speed of 1.4 cover 7 units, enough to reach one side and
        // then cross to the other.
        EXPECT_GE(turns, 2);
    }
}

}  // namespace
