/*
 * Plays the game through its screens to check the rewarded offers, the interstitial and the
 * banner: what they grant, when they appear and what they leave alone. The fixture brings the game
 * from the menu to the screen that makes an offer; a test then watches or closes the advertisement
 * and compares the stored balance and the buttons that can be pressed. The two parameterised tests
 * at the end run once for each row of a table, so rules common to the five offers are written
 * once.
 */
#include "engine/drawing/Camera.h"
#include "engine/drawing/Image.h"
#include "game/ads/AdsTest.h"
#include "game/ads/Rewarded.h"
#include "game/gifts/FreeGift.h"
#include "game/gifts/PopupGift.h"

namespace game {
namespace {

using namespace testing;

using Offers = AdsTest;

TEST_F(Offers, AReviveLetsTheGnomeFallOnWithItsCoins) {
    StartAtMenu();
    CrashWith(40);
    const float crashHeight = Gnome().Object().Position().y;

    Watch("Revive");
    EXPECT_EQ(Gnome().currentState, PlayerState::Falling);
    // The 40 coins are still in the run and not paid out. Balance also lets two seconds pass,
    // which the checks of the fall below depend on.
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Stored("RvCount"), 1);
    EXPECT_EQ(PointSystem::Instance()->ProtectedDuringCurrency, 40);
    EXPECT_LT(Gnome().Object().Position().y, crashHeight - 1);
    EXPECT_NEAR(Game().World().camera->Object().Position().y, Gnome().Object().Position().y, 3);
    EXPECT_TRUE(Game().CanPress("Pause"));
}

TEST_F(Offers, ATriplePaysOnceARunAndComesBeforeTheTimersThatRanOutBehindIt) {
    // Makes an interstitial due at every game over, yet the buttons listed below show that none
    // covers the screen after the reward.
    content["InterFreq"] = 1;
    StartAtMenu();
    for (const int run : {1, 2}) {
        EndRunWith(40);
        Watch("Triple");
        // Three times 40 is 120 a run and 240 after the second; a second payment or the plain 40
        // on top would show.
        EXPECT_EQ(Balance(), run * 120);
        EXPECT_EQ(Stored("RvCount"), run);
        EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("BackToMenu", "Banner"));
        EXPECT_FALSE(Rewarded::Instance()->CheckIfTripleReady());
        Game().Press("BackToMenu");
    }
}

TEST_F(Offers, TheRunWithoutEnemiesIsTheNextOneAlone) {
    const auto enemies = [&] { return Game().World().FindAllWithTag(tags::obstacle); };
    content["HeightLevel"] = 300;
    // With no unit the popup gift is not offered and cannot come between the runs.
    content["Rewarded_PopupOne"] = services::Value::array();
    StartAtMenu();
    PlayEmptyRuns(2);
    Game().Press("Start");

    Watch("WithoutEnemies");
    AwaitButton("Pause");
    EXPECT_THAT(enemies(), IsEmpty());

    GameManager::Instance()->GameOver();
    Game().Press("BackToMenu");
    StartRun();
    EXPECT_THAT(enemies(), Not(IsEmpty()));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(Offers, AReviveClosedEarlyDoesNotStealTheTriple) {
    StartAtMenu();
    CrashWith(40);
    WatchAndCloseEarly("Revive");
    Game().Press("DeclineRevive");

    Watch("Triple");
    // If the revive that was closed early were still marked, this reward would go to it and the
    // 120 would be missing.
    EXPECT_EQ(Balance(), 120);
    EXPECT_EQ(Stored("RvCount"), 1);
}

TEST_F(Offers, TheInterstitialComesOverAnUnansweredTripleAndLeavesItOpen) {
    content["InterFreq"] = 1;
    StartAtMenu();
    EndRunWith(40);
    // Nothing comes for 2.5 seconds, and the interstitial is there one second later, so the player
    // has time to answer the triple first.
    Game().RunFor(2.5F);
    EXPECT_FALSE(Game().IsShown("adScreen"));
    Game().RunFor(1);
    EXPECT_THAT(Game().TextsOn("adScreen"), Contains("ADVERTISEMENT"));
    EXPECT_THAT(Game().PressableButtons(), ElementsAre("Poster"));

    Game().Press("CloseAd");
    Watch("Triple");
    EXPECT_EQ(Balance(), 120);
}

TEST_F(Offers, AnExpandedBannerHoldsTheFallUntilItIsClosed) {
    StartAtMenu();
    StartFalling();
    Game().Press("Banner");
    const Vec3 held = Gnome().Object().Position();
    Game().RunFor(1);
    EXPECT_EQ(Gnome().Object().Position(), held);

    Game().Press("CloseAd");
    Game().RunFor(0.2F);
    EXPECT_LT(Gnome().Object().Position().y, held.y);
}

TEST_F(Offers, TheGameIsPlayableWhenNoAdvertisementEverLoads) {
    // The order matters: the loop below knows a unit list by the string at its front, which the
    // lists emptied in the second round no longer have. The popup multipliers are numbers and stay
    // as they are.
    for (const services::Value& units :
         {services::Value::array({"nobody-fills-this"}), services::Value::array()}) {
        SCOPED_TRACE(units.dump());
        for (services::Value& setting : content) {
            if (setting.is_array() && setting.front().is_string()) setting = units;
        }
        content["InterFreq"] = 1;
        PublishContent();
        StartAtMenu();
        const int before = Balance();
        Game().SkipServiceTime(std::chrono::hours(1));

        CrashWith(40);
        Game().Press("BackToMenu");
        PlayEmptyRuns(2);
        // The second round starts with the coins of the first, so only the difference counts.
        EXPECT_EQ(Balance(), before + 40);
        EXPECT_THAT(Game().PressableButtons(),
                    UnorderedElementsAre("Settings", "BuySmash", "BuyHeight", "Start"));
    }
}

TEST_F(Offers, TheBannerIsAtTheTopCentreAndCoversNoControlOfAnyScreen) {
    options.scene.tester = true;
    StartAtMenu();
    const SceneObject& banner = *Game().Find("Banner");
    const float bannerBottom = banner.Position().y - banner.Get<engine::Image>()->size.y / 2;
    EXPECT_EQ(banner.Position().x, 0);

    int controls = 0;
    // Hidden objects too, so that no screen has to be visited and none can be forgotten.
    const std::function<void(const SceneObject&)> check = [&](const SceneObject& object) {
        if (object.Get<engine::Button>()) {
            ++controls;
            EXPECT_LT(object.Position().y + object.Get<engine::Image>()->size.y / 2, bannerBottom)
                << object.name;
        }
        for (const auto& child : object.Children()) check(*child);
    };
    check(*Game().Find("Interface"));
    check(*Game().Find("Consent"));
    // Guards against a walk that finds no buttons and so passes without having compared anything.
    EXPECT_GT(controls, 30);
}

struct Offer {
    const char* watchButton;
    const char* wayOut;
    // Points at the static list itself, so that a test can swap the units under an open offer and
    // put them back.
    UnitList* units;

    friend void PrintTo(const Offer& offer, std::ostream* stream) { *stream << offer.watchButton; }
};

class EveryOffer : public AdsTest, public WithParamInterface<Offer> {
protected:
    void SetUp() override {
        StartAtMenu();
        if (watchButton == "Revive") CrashWith(40);
        if (watchButton == "Triple") EndRunWith(40);
        if (watchButton == "TripleFreeGift") OpenDueGift();
        if (watchButton == "MultiplyPopup") PlayEmptyRuns(3);
        if (watchButton == "WithoutEnemies") {
            PlayEmptyRuns(2);
            Game().Press("Start");
        }
        // The way out may come later than the offer itself, and the tests rely on both buttons.
        AwaitButton(GetParam().wayOut);
    }

    /// Something that each of the five rewards changes.
    auto Gains() {
        // Kept out of the tuple because it runs the game for two seconds and saves. The other
        // values must be read after that, and the order in which call arguments are evaluated is
        // not fixed.
        const int balance = Balance();
        return std::tuple(balance, Stored("RvCount"), GameManager::Instance()->withoutEnemies,
                          FreeGift::Instance()->giftEarned->GetText(), PopupGift::Instance()->giftStage);
    }

    // A string and not the plain pointer, so that the comparisons in SetUp compare text.
    const std::string watchButton = GetParam().watchButton;
};

TEST_P(EveryOffer, GrantsNothingForAnEarlyCloseOrADisplayFailureAndStaysOpen) {
    const auto before = Gains();
    const auto bothButtons = IsSupersetOf({GetParam().watchButton, GetParam().wayOut});

    WatchAndCloseEarly(watchButton);
    EXPECT_EQ(Gains(), before);
    EXPECT_THAT(Game().PressableButtons(), AllOf(bothButtons, Not(Contains("Start"))));

    // As when new content arrives under an open offer.
    const UnitList units = std::exchange(*GetParam().units, {"not-loaded"});
    // The unit swapped in was never loaded, so the press finds nothing to show and must leave the
    // offer as it was.
    Game().Press(watchButton);
    EXPECT_FALSE(Game().IsShown("adScreen"));
    *GetParam().units = units;
    EXPECT_EQ(Gains(), before);
    EXPECT_THAT(Game().PressableButtons(), bothButtons);

    Watch(watchButton);
    // Shows that the gains can change at all, without which the equalities above would prove
    // nothing.
    EXPECT_NE(Gains(), before);
}

TEST_P(EveryOffer, IgnoresARewardThatArrivesAfterItWasLeft) {
    WatchAndCloseEarly(watchButton);
    Game().Press(GetParam().wayOut);
    const auto before = Gains();

    const services::AdInfo ad{services::AdFormat::Rewarded, GetParam().units->front()};
    // Emitted straight from the service with the offer's own format and first unit, as when a
    // provider's reward comes late.
    Game().Services().ads.Events(ad.format).rewardReceived.Emit(ad);
    if (watchButton == "TripleFreeGift") Game().Press("OpenFreeGift");  // Its value shows only there.
    EXPECT_EQ(Gains(), before);
}

// One row for each offer. The popup's list is that of the first gift, the one that three empty
// runs lead to.
const Offer offers[] = {
    {"Revive", "DeclineRevive", &AdsInitializer::Rewarded_Revive},
    {"Triple", "DeclineTriple", &AdsInitializer::Rewarded_Triple},
    {"WithoutEnemies", "DeclineWithoutEnemies", &AdsInitializer::Rewarded_WithoutEnemies},
    {"TripleFreeGift", "CloseFreeGift", &AdsInitializer::Rewarded_FreeGift},
    {"MultiplyPopup", "ClaimPopup", &AdsInitializer::Rewarded_PopupOne},
};

INSTANTIATE_TEST_SUITE_P(, EveryOffer, ValuesIn(offers));

}  // namespace
}  // namespace game
