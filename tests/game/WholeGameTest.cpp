/*
 * Plays one run from menu to menu and checks that a purchase and the earnings outlive a restart.
 */
#include "game/play/PointSystem.h"
#include "support/GameTest.h"

namespace {

using WholeGame = support::GameTest;

TEST_F(WholeGame, ARunsCoinsAndAnUpgradeAreThereAfterARestart) {
    content["TotalCurrency"] = 100;
    content["HeightLevel"] = 50;
    // Without units neither offer is made, so nothing stands between the crash and the way back to
    // the menu.
    content["Rewarded_Revive"] = content["Rewarded_Triple"] = services::Value::array();
    StartAtMenu();
    Game().Press("BuySmash");
    StartFalling();
    Game().RunUntil("the game over", [&] { return Game().IsShown("gameOverScreen"); });
    const int earned = game::PointSystem::Instance()->ProtectedDuringCurrency;
    ASSERT_GT(earned, 0);
    Game().Press("BackToMenu");

    StartAtMenu();
    EXPECT_EQ(Stored("SmashLevel"), 6);
    // The earnings alone, so the upgrade took all of the starting 100.
    EXPECT_THAT(Game().TextsOn("mainMenuScreen"),
                testing::Contains("<sprite name=\"Coin\"> " + std::to_string(earned)));
}

}  // namespace
