/*
 * Checks which advertisement units the game asks for, in what order and after which event, without
 * a real provider. A recording service notes the requests as text and calls a unit ready only if
 * the test has listed it. The tests call the ad components directly or emit the service's events,
 * then take the noted text. Taking it also clears it, so a comparison covers just what was asked
 * since the last one.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/World.h"
#include "game/ads/ADS.h"
#include "game/ads/AdsInitializer.h"
#include "game/ads/Interstitial.h"
#include "game/ads/Rewarded.h"
#include "game/gifts/PopupGift.h"

namespace game {
namespace {

using services::AdEvents;
using services::AdFormat;

/// Another provider in the place of ours: it only writes down what it is asked for.
class RecordingAds : public services::AdService {
public:
    std::set<std::string> ready;

    std::string TakeRequests() { return std::exchange(requests, {}); }

    void SetUserId(const std::string& id) override { Note("user " + id); }
    void Start() override { Note("start"); }
    void Load(AdFormat, const std::string& unitId) override { Note("load " + unitId); }
    bool IsReady(AdFormat, const std::string& unitId) const override { return ready.contains(unitId); }
    void Show(AdFormat, const std::string& unitId) override { Note("show " + unitId); }
    void CreateBanner(const std::string& unitId) override { Note("create " + unitId); }
    void ShowBanner(const std::string& unitId) override { Note("show " + unitId); }

private:
    void Note(const std::string& request) { requests += (requests.empty() ? "" : ", ") + request; }

    std::string requests;
};

// One request for each placement, with the first unit of its list; "spare" is not asked for.
const std::string allRewarded = "load t1, load r1, load gift, load p1, load p2, load p3, load calm";

class AdRequests : public testing::Test {
protected:
    AdRequests() {
        // The lists are static and outlast a test, and one test empties some of them, so they are
        // all set anew here.
        AdsInitializer::Banner = {"b1", "b2"};
        AdsInitializer::InterFreq = 3;
        AdsInitializer::Inter = {"i1", "i2", "i3"};
        AdsInitializer::Rewarded_Revive = {"r1", "r2", "r3"};
        AdsInitializer::Rewarded_Triple = {"t1", "t2"};
        AdsInitializer::Rewarded_FreeGift = {"gift", "spare"};
        AdsInitializer::Rewarded_PopupOne = {"p1"};
        AdsInitializer::Rewarded_PopupTwo = {"p2"};
        AdsInitializer::Rewarded_PopupThree = {"p3"};
        AdsInitializer::Rewarded_WithoutEnemies = {"calm"};
        host.Add<ADS>(ads);
        // Stages count from 0, so stage 1 makes a popup press show p2.
        host.Add<PopupGift>().giftStage = 1;
    }

    void StartAds() {
        initializer.InitializeAds();
        ads.initialized.Emit();
        ads.TakeRequests();
    }

    // The pointer to member picks the signal among those of the format. The unit is given as
    // "any", so what is asked for next cannot come from the id in the event.
    std::string RequestsAfter(AdFormat format, AdEvents::Event AdEvents::*event) {
        (ads.Events(format).*event).Emit({format, "any"});
        return ads.TakeRequests();
    }

    RecordingAds ads;
    engine::World world;
    SceneObject& host = world.Root().AddChild("Host");
    AdsInitializer& initializer = host.Add<AdsInitializer>(ads);
    Interstitial& interstitial = host.Add<Interstitial>(ads);
    Rewarded& rewarded = host.Add<Rewarded>(ads);
};

TEST_F(AdRequests, TheServiceStartsOnceAndThenTheThreeFormatsInOrder) {
    initializer.InitializeAds();
    initializer.InitializeAds();
    EXPECT_EQ(ads.TakeRequests(), "user USER_ID, start");

    ads.initialized.Emit();
    EXPECT_EQ(ads.TakeRequests(), "create b1, show b1, load i1, " + allRewarded);
}

TEST_F(AdRequests, FailuresAndClosesAskAgain) {
    StartAds();
    for (const auto event : {&AdEvents::loadFailed, &AdEvents::hidden}) {
        EXPECT_EQ(RequestsAfter(AdFormat::Rewarded, event), allRewarded);
    }
    for (const auto event : {&AdEvents::loadFailed, &AdEvents::hidden, &AdEvents::displayFailed}) {
        // It is i1 each time: a failure does not move the interstitial on, unlike the banner
        // below, which steps through its list and wraps.
        EXPECT_EQ(RequestsAfter(AdFormat::Interstitial, event), "load i1");
    }
    EXPECT_EQ(RequestsAfter(AdFormat::Banner, &AdEvents::loadFailed), "create b2, show b2");
    EXPECT_EQ(RequestsAfter(AdFormat::Banner, &AdEvents::loadFailed), "create b1, show b1");
}

TEST_F(AdRequests, APressShowsItsOwnUnitWhateverWasLeftMarkedAndADisplayFailureReplacesIt) {
    const struct {
        void (Rewarded::*press)();
        const char* shown;
        const char* replacement;
    } placements[] = {
        {&Rewarded::OnReviveButtonPressed, "show r1", "load r2"},
        {&Rewarded::OnFreeGiftPressed, "show gift", "load gift"},
        {&Rewarded::OnPopupPressed, "show p2", "load p1, load p2, load p3"},
        {&Rewarded::OnWithoutEnemiesPressed, "show calm", "load calm"},
        {&Rewarded::OnTripleButtonPressed, "show t1", "load t2"},
    };
    StartAds();
    for (const auto& placement : placements) {
        // Presses every placement without any reward or close event following, so that marks from
        // all of them may be left when the one under test is pressed.
        for (const auto& closedEarly : placements) std::invoke(closedEarly.press, rewarded);
        ads.TakeRequests();

        std::invoke(placement.press, rewarded);
        EXPECT_EQ(ads.TakeRequests(), placement.shown);
        // Only the placement just shown is loaded again. Revive and triple step to the next unit
        // of their lists, the gift stays with its first, and a popup reloads all three.
        EXPECT_EQ(RequestsAfter(AdFormat::Rewarded, &AdEvents::displayFailed), placement.replacement);
        // The first failure has used up the mark, so a second one asks for nothing.
        EXPECT_EQ(RequestsAfter(AdFormat::Rewarded, &AdEvents::displayFailed), "");
    }
}

TEST_F(AdRequests, AUnitThatIsNotReadyIsRequestedAndReviveAndTripleMoveOn) {
    // A failed check steps on first and then loads: from r1 to r2, then r3, then round to r1.
    for (int check = 0; check < 3; ++check) EXPECT_FALSE(rewarded.CheckIfReviveReady());
    EXPECT_FALSE(rewarded.CheckIfTripleReady());
    EXPECT_FALSE(rewarded.CheckIfFreeGiftReady());
    EXPECT_FALSE(rewarded.CheckIfWithoutEnemiesReady());
    // Stages 0 to 2 ask for p1 to p3; stage 3 has no unit, so nothing is asked for.
    for (int stage = 0; stage <= 3; ++stage) EXPECT_FALSE(rewarded.CheckIfPopGiftReady(stage));
    EXPECT_EQ(ads.TakeRequests(),
              "load r2, load r3, load r1, load t2, load gift, load calm, load p1, load p2, load p3");

    ads.ready = {"r1", "t2"};
    EXPECT_TRUE(rewarded.CheckIfReviveReady());
    EXPECT_TRUE(rewarded.CheckIfTripleReady());
    EXPECT_EQ(ads.TakeRequests(), "");
}

TEST_F(AdRequests, AShortenedListWrapsAndAnEmptyOneIsNeverAskedFor) {
    StartAds();
    rewarded.JumpNextReviveID();
    rewarded.JumpNextReviveID();
    ads.TakeRequests();
    ads.ready = {"a"};
    AdsInitializer::Rewarded_Revive = {"a", "b"};
    // The position was at index 2 and the list now has two entries, so it comes round to "a".
    EXPECT_TRUE(rewarded.CheckIfReviveReady());

    AdsInitializer::Rewarded_Revive = AdsInitializer::Banner = AdsInitializer::Inter = {};
    // With a frequency of zero and empty lists there is nothing to divide by or to pick from, and
    // the calls below must still return without a request.
    AdsInitializer::InterFreq = 0;
    EXPECT_FALSE(rewarded.CheckIfReviveReady());
    rewarded.OnReviveButtonPressed();
    interstitial.TryPlayInter();
    host.Get<ADS>()->JumpToNextID();
    EXPECT_EQ(ads.TakeRequests(), "");
}

TEST_F(AdRequests, EveryThirdGameOverShowsAnInterstitialAndAMissedOneStaysDue) {
    std::vector<std::string> requests;
    for (int gameOver = 1; gameOver <= 7; ++gameOver) {
        if (gameOver == 4) ads.ready = {"i1"};
        interstitial.TryPlayInter();
        requests.push_back(ads.TakeRequests());
    }
    // The third is due but not ready, so it is only loaded. The fourth shows it and starts the
    // count anew, which makes the seventh the next one due.
    EXPECT_THAT(requests, testing::ElementsAre("", "", "load i1", "show i1", "", "", "show i1"));
}

TEST_F(AdRequests, ShowInterTakesTheFirstReadyUnitAndRestartsTheCount) {
    ads.ready = {"i2"};
    interstitial.TryPlayInter();
    interstitial.TryPlayInter();
    interstitial.ShowInter();
    interstitial.TryPlayInter();
    // The unit i1 is asked for and passed over, i2 is shown and i3 is not reached. The last call
    // would have been the third but counts as the first.
    EXPECT_EQ(ads.TakeRequests(), "load i1, show i2");
}

}  // namespace
}  // namespace game
