/*
 * Plays the gift that pops up after three empty runs and follows its value through the stages of
 * multiplying. Two helpers describe the states the popup can be in: an offer with the current and
 * the multiplied value side by side, and a final state with a single centred value to claim. The
 * tests move between them by watching advertisements, and change the content to cut the stages
 * short or to push the values to their limit.
 */
#include "game/gifts/PopupGift.h"

#include "game/Saturating.h"
#include "game/ads/AdsTest.h"

namespace game {
namespace {

using namespace testing;

class PopupGiftTest : public AdsTest {
protected:
    // A locale without group separators of its own, so that commas are expected on every machine.
    PopupGiftTest() { setenv("LC_ALL", "C", 1); }

    static PopupGift& Popup() { return *PopupGift::Instance(); }

    void OpenPopup() {
        StartAtMenu();
        PlayEmptyRuns(3);
    }

    void ExpectOffer(const char* value, const char* multiplied) {
        // Checked before any time passes, when multiplying is the only choice; refusing appears
        // within the next two seconds.
        EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("MultiplyPopup", "Banner"));
        Game().RunFor(2.1F);
        EXPECT_THAT(Game().TextsOn("popupScreen"),
                    IsSupersetOf({"Multiply your reward\n by watching an AD", "No Thanks"}));
        EXPECT_EQ(Popup().preRewardedOffer->GetText(), value);
        EXPECT_THAT(Game().TextsOn("popupScreen"), Contains(multiplied));
        // Both stand left of the centre, which leaves room for the multiplied value.
        EXPECT_LT(Popup().button_Claim->transform.position.x, 0);
        EXPECT_LT(Popup().preRewardedOffer->Object().transform.position.x, 0);
    }

    void ExpectFinalState(const char* value) {
        EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("ClaimPopup", "Banner"));
        Game().RunFor(1.1F);
        EXPECT_THAT(Game().TextsOn("popupScreen"), IsSupersetOf({"Collect Your Gift!", "Claim", value}));
        // With nothing left to multiply the second value disappears, and the rest moves to the
        // centre.
        EXPECT_FALSE(Popup().rewardedOffer->Object().IsActive());
        EXPECT_EQ(Popup().button_Claim->transform.position.x, 0);
        EXPECT_EQ(Popup().preRewardedOffer->Object().transform.position.x, 0);
    }
};

TEST_F(PopupGiftTest, ThreeStagesMultiplyItAndTheNextPopupStartsAfresh) {
    // At this height the gift starts at 50. Each stage multiplies the result of the one before: 50
    // by 2 is 100, by 3 is 300, by 5 is 1,500.
    content["HeightLevel"] = 101;
    OpenPopup();
    ExpectOffer("50", "100");
    Watch("MultiplyPopup");
    ExpectOffer("100", "300");
    Watch("MultiplyPopup");
    ExpectOffer("300", "1,500");
    Watch("MultiplyPopup");
    ExpectFinalState("1,500");
    Game().Press("ClaimPopup");
    EXPECT_EQ(Balance(), 1500);

    // Two empty runs are one too few, which shows that the count began again after the claim.
    PlayEmptyRuns(2);
    EXPECT_FALSE(Game().IsShown("popupScreen"));
    PlayEmptyRuns(1);
    ExpectOffer("50", "100");
}

TEST_F(PopupGiftTest, NoThanksPaysTheCurrentValueOnce) {
    OpenPopup();
    Watch("MultiplyPopup");
    Game().RunFor(0.5F);
    // Half a second in, the label is still counting towards its final number, and refusing at this
    // moment must pay neither of the two.
    EXPECT_NEAR(std::stoi(Popup().rewardedOffer->GetText()), 150, 15);

    Game().Press("ClaimPopup");
    // Called directly, since the button is gone by now; a second claim must add nothing.
    Popup().ClaimGift();
    EXPECT_EQ(Balance(), 100);
    EXPECT_TRUE(Game().CanPress("Start"));
}

TEST_F(PopupGiftTest, AStageWithoutAMultiplierOrAnAdvertisementIsTheLast) {
    // First there is no second multiplier, then there is one but no advertisement for it. The
    // second case lists all the multipliers again because update keeps what the first one set.
    for (const char* lack :
         {R"({"PopupGiftMultipliers": [2]})",
          R"({"PopupGiftMultipliers": [2, 3, 5], "Rewarded_PopupTwo": ["nobody-fills-this"]})"}) {
        SCOPED_TRACE(lack);
        content.update(services::Fields::parse(lack));
        PublishContent();
        OpenPopup();
        Watch("MultiplyPopup");
        ExpectFinalState("100");
    }
}

TEST_F(PopupGiftTest, ItStaysDueUntilItsFirstAdvertisementIsReady) {
    content["Rewarded_PopupOne"] = {"nobody-fills-this"};
    OpenPopup();
    // Three empty runs have made it due, but without an advertisement it must not open.
    EXPECT_FALSE(Game().IsShown("popupScreen"));

    content["Rewarded_PopupOne"] = {"house-at-last"};
    PublishContent();
    EndRunWith(0);
    Game().RunFor(1);
    Game().Press("BackToMenu");  // It asks for the new unit, which the run's save has brought.
    Game().RunFor(1);
    // Fewer than three further runs are enough, because the popup stayed due.
    PlayEmptyRuns(1);
    EXPECT_TRUE(Game().IsShown("popupScreen"));
}

TEST_F(PopupGiftTest, ItsValuesSaturate) {
    // The first multiplication already exceeds the largest 32-bit integer, so it stops at
    // 2,147,483,647, and multiplying that by three must not change it.
    content["PopupGiftMultipliers"] = {1'000'000'000, 3, 5};
    OpenPopup();
    Watch("MultiplyPopup");
    ExpectOffer("2,147,483,647", "2,147,483,647");
    Game().Press("ClaimPopup");
    EXPECT_EQ(Balance(), mostCoins);
}

}  // namespace
}  // namespace game
