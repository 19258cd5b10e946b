/*
 * Checks the tester's buttons for resetting the player, buying rapidly and adding coins. The
 * fixture turns on the tester scene before the game starts, since the buttons are used as soon as
 * the menu is up. A reset passes through the same queue and overlay as other saves, so the tests
 * compare the document, the menu and the overlay after success, failure and overlap.
 */
#include "game/save/SaveTest.h"

namespace {

using services::Fields;
using testing::HasSubstr;

class TesterTools : public support::SaveTest {
protected:
    TesterTools() { options.scene.tester = true; }
};

TEST_F(TesterTools, AResetMakesARichNewPlayerAndAWaitingSaveFollowsIt) {
    Start();
    // Height and flags must return to their starting values, while `Theirs`, a field unknown to
    // the game, must survive the reset.
    Game().WriteStoredDocument({{"HeightLevel", 120}, {"IsEventOnce", {true, false, false}}, {"Theirs", 1}});
    Game().Press("QAReset");
    EXPECT_TRUE(Game().IsShown("bufferCanvas"));
    FinishSaving();

    EXPECT_EQ(Game().StoredDocument(), Fields::parse(R"({
        "TotalCurrency": 2000000000, "HeightLevel": 50, "SmashLevel": 5, "RvCount": 0, "ClickId": "",
        "AdvertisementId": "", "AdNetwork": "", "Event": [100, 200, 500], "IsEventOnce": [false, false, false],
        "CurrentUserVersion": 1, "LastGiftTime": "", "Theirs": 1})"));
    EXPECT_THAT(requests, testing::ElementsAre(Request::ReadContent, Request::Write, Request::ReadContent));
    EXPECT_TRUE(MenuShowsCoins(2'000'000'000));
    ExpectOverlayDown();

    // The save is begun while the reset is still under way. A sum of 2,000,000,005 shows that it
    // waited and added to the new balance.
    Game().Press("QAReset");
    Modify({{"TotalCurrency", 5}});
    EXPECT_EQ(Stored("TotalCurrency"), 2'000'000'005);
}

TEST_F(TesterTools, AResetDuringASaveDoesNothing) {
    Start();
    BeginModify({{"TotalCurrency", 5}});
    // Called directly while the save is in progress. Had it been queued, the balance would be two
    // thousand million and not 100 + 5.
    Save().QAReset();
    FinishSaving();
    EXPECT_EQ(Stored("TotalCurrency"), 105);
}

TEST_F(TesterTools, AResetThatFailsLowersTheOverlayAndLeavesTheDocument) {
    expectsErrors = true;
    Start();
    const Fields before = Game().StoredDocument();
    const auto reset = [&] {
        Game().Press("QAReset");
        FinishSaving();
        EXPECT_EQ(Game().StoredDocument(), before);
        EXPECT_FALSE(MenuShowsCoins(2'000'000'000));
        ExpectOverlayDown();
    };

    Spoil(Request::ReadContent, Fault::Refuse);
    reset();
    EXPECT_THAT(Log(), HasSubstr("QAReset: Error fetching default data - HTTP 403"));

    Spoil(Request::Write, Fault::Refuse);
    reset();
    // The record in memory has already taken the new balance when the write is refused; the
    // document and the menu have not.
    EXPECT_EQ(Record().TotalCurrency, 2'000'000'000);

    // No request fails this time: the content arrives but no record can be built from it.
    content["Event"] = "malformed";
    PublishContent();
    reset();
}

TEST_F(TesterTools, RapidPressesBuyOnlyWhatTheBalanceCovers) {
    // The first three heights cost 100, 117 and 137. The fourth costs 161, as 137 * 1.17 = 160.29
    // is rounded up, so the remaining 160 are one coin short and the panel opens.
    content["TotalCurrency"] = 100 + 117 + 137 + 160;
    Start();
    Game().Press("TestRapid");
    Game().RunFor(5);
    EXPECT_EQ(Stored("HeightLevel"), 80);
    EXPECT_EQ(Stored("TotalCurrency"), 160);
    EXPECT_TRUE(Game().IsShown("notEnoughGoldPannel"));
}

TEST_F(TesterTools, CheatedCoinsLastOnlyUntilTheNextSave) {
    Start();
    Game().Press("CheatAll");
    EXPECT_EQ(Record().TotalCurrency, 1'000'099);
    EXPECT_FALSE(MenuShowsCoins(1'000'099));
    // Even an empty change reads the player again, and the stored 100 replaces the cheated total.
    Modify({});
    EXPECT_EQ(Record().TotalCurrency, 100);
}

}  // namespace
