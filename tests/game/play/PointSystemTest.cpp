/*
 * Checks what upgrades cost, how purchases are paid for, and how coin totals behave at the int
 * limit. Each test prepares the player through `content` or the record in memory, starts at the
 * menu, then presses buttons or calls the point system directly. Results are read from the stored
 * document and from the record in memory, which can differ until a save has ended, so several
 * tests call FinishSaving before they look.
 */
#include "game/Saturating.h"
#include "game/play/PlayTest.h"
#include "game/screens/TextManager.h"

namespace {

using game::CloudSaveSystem;
using game::mostCoins;
using Coins = support::PlayTest;

// The rows fit a price of 100 up to smash level 5 that grows by 17 percent a level, rounded up
// each time: 100, 117, 137, 161, 189, then 222 at level 10. Height counts as its tenth rounded up,
// so 51 to 60 cost as much as smash level 6. The price at 112 is a multiple of 128, the gap
// between floats of that size, and 17 percent more would pass 2147483647.
TEST_F(Coins, CostsGrowInSinglePrecisionAndStopAtTheMostCoins) {
    StartAtMenu();
    struct Case {
        int smashLevel, heightLevel, cost;
    };
    for (const Case& step : std::vector<Case>{{-3, 0, 100},
                                              {5, 50, 100},
                                              {6, 51, 117},
                                              {6, 60, 117},
                                              {7, 61, 137},
                                              {10, 100, 222},
                                              {25, 250, 2367},
                                              {112, 1120, 2'026'622'592},
                                              {113, 1121, mostCoins},
                                              {mostCoins, mostCoins, mostCoins}}) {
        game::CloudSaveData& record = *CloudSaveSystem::cloudSaveData;
        record.SmashLevel = step.smashLevel;
        record.HeightLevel = step.heightLevel;
        EXPECT_EQ(game::PointSystem::CalculatedUpgradeCosts().smash, step.cost) << step.smashLevel;
        EXPECT_EQ(game::PointSystem::CalculatedUpgradeCosts().height, step.cost) << step.heightLevel;
    }
}

TEST_F(Coins, BuyBothUpgradesDownToTheLastCoinAndTheMenuFollows) {
    // Height 50 costs 100, smash 5 costs 100 and height 60 costs 117, which together take exactly
    // 317.
    content["TotalCurrency"] = 317;
    StartAtMenu();
    for (const char* button : {"BuyHeight", "BuySmash", "BuyHeight"}) Game().Press(button);
    FinishSaving();
    EXPECT_EQ(Stored("TotalCurrency"), 0);
    EXPECT_EQ(Stored("SmashLevel"), 6);
    EXPECT_EQ(Stored("HeightLevel"), 70);

    const game::TextManager& texts = *game::TextManager::Instance();
    EXPECT_EQ(texts.totalCurrency->GetText(), "<sprite name=\"Coin\"> 0");
    EXPECT_EQ(texts.smashLevel->GetText(), "6");
    EXPECT_EQ(texts.heightLevel->GetText(), "70");
    EXPECT_THAT(Game().TextsOn("BuySmash"), testing::ElementsAre("<sprite name=\"Coin\"> 117"));
    EXPECT_THAT(Game().TextsOn("BuyHeight"), testing::ElementsAre("<sprite name=\"Coin\"> 137"));
}

TEST_F(Coins, AShortBalanceOpensThePanelAndLeavesTheMenuInUse) {
    // One coin less than the 117 that smash level 6 costs, yet enough for height 50 at 100, which
    // leaves 16.
    content["TotalCurrency"] = 116;
    content["SmashLevel"] = 6;
    StartAtMenu();
    Game().Press("BuySmash");
    EXPECT_TRUE(Game().IsShown("notEnoughGoldPannel"));
    Game().Press("BuyHeight");
    Game().Press("CloseNoGold");
    EXPECT_FALSE(Game().IsShown("notEnoughGoldPannel"));
    EXPECT_EQ(Stored("TotalCurrency"), 16);
    EXPECT_EQ(Stored("SmashLevel"), 6);
}

TEST_F(Coins, APurchaseThatWaitsBehindAnotherSaveStillKeepsOutASecond) {
    content["TotalCurrency"] = 100;
    StartAtMenu();
    Points().GameOverSaveDuringCoins();
    Points().BuySmashUpgrade();
    // The balance covers one upgrade. The panel must stay shut on each frame, because the second
    // purchase has to be turned away as one too many at a time and not for want of coins.
    while (CloudSaveSystem::Instance()->IsSaving()) {
        Points().BuyHeightUpgrade();
        ASSERT_FALSE(Game().IsShown("notEnoughGoldPannel"));
        Game().Step();
    }
    EXPECT_EQ(Stored("TotalCurrency"), 0);
    EXPECT_EQ(Stored("HeightLevel"), 50);
}

TEST_F(Coins, ARefusedPurchaseCostsNothingAndCanBeMadeAgain) {
    content["TotalCurrency"] = 100;
    StartAtMenu();
    Game().Network().faultFor = [](const http::Request& request) {
        return request.method == "PATCH" ? Fault::Refuse : Fault::None;
    };
    Game().Press("BuySmash");
    FinishSaving();
    EXPECT_EQ(Stored("TotalCurrency"), 100);

    // The second press succeeds only if the refused one no longer counts as a purchase in
    // progress.
    Game().Network().faultFor = nullptr;
    Game().Press("BuySmash");
    FinishSaving();
    EXPECT_EQ(Stored("SmashLevel"), 6);
}

TEST_F(Coins, StopAtTheMostInsteadOfWrappingRound) {
    options.scene.tester = true;
    StartAtMenu();
    // The cheat adds 999,999, so starting one below the limit would overflow a plain int sum.
    CloudSaveSystem::cloudSaveData->TotalCurrency = mostCoins - 1;
    Game().Press("CheatAll");
    EXPECT_EQ(CloudSaveSystem::Record().TotalCurrency, mostCoins);

    Points().ProtectedDuringCurrency = mostCoins - 1;
    PlayRunSmashing(Golden);
    EXPECT_EQ(Points().ProtectedDuringCurrency, mostCoins);
    Manager().GameOverTriple();
    Game().RunFor(1);
    EXPECT_THAT(Game().TextsOn("gameOverScreen"), testing::Contains("2147483647"));
    EXPECT_EQ(Stored("TotalCurrency"), mostCoins);
}

}  // namespace
