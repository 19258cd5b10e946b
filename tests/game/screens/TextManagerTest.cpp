/*
 * Checks the numbers shown during a run and on the game over screen. The first test reads the
 * three texts of the play screen and feeds the height text extreme values; the second samples the
 * coin counter as it climbs.
 */
#include "game/screens/TextManager.h"

#include "game/play/PlayTest.h"

namespace {

using RunTexts = support::PlayTest;
using game::TextManager;
using testing::ElementsAre;

TEST_F(RunTexts, ShowCoinsSmashesAndHeightAsTheGnomeFalls) {
    StartAtMenu();
    StartEmptyFall();
    EXPECT_THAT(Game().TextsOn("gamePlayUI"), ElementsAre("0", "5", "50"));
    GnomePosition().y = 22.9F;
    Hit(Golden);
    EXPECT_THAT(Game().TextsOn("gamePlayUI"), ElementsAre("150", "4", "12"));

    // Converting such floats to an integer is undefined in C++, so negative, huge and non-finite
    // heights must all be caught and shown as 0.
    for (const float height : {-3.7F, -1e30F, INFINITY, NAN}) {
        TextManager::Instance()->RefreshDuringHeightUI(height);
        EXPECT_EQ(TextManager::Instance()->duringHeight->GetText(), "0") << height;
    }
}

TEST_F(RunTexts, TheGameOverCountsUpInRealTimeRoundingUp) {
    StartAtMenu();
    StartRun();
    Points().ProtectedDuringCurrency = 5;
    Game().World().Advance(0.25F);
    Manager().GameOver();
    std::vector<std::string> shown;
    // After a quarter of a second the count lies between two and three coins and reads 3. By half
    // a second it has reached 5, and there it stays.
    for (int frame = 0; frame < 4; ++frame) {
        shown.push_back(TextManager::Instance()->gameoverEarnedCoins->GetText());
        Game().World().Advance(0.25F);
    }
    EXPECT_THAT(shown, ElementsAre("0", "3", "5", "5"));
}

}  // namespace
