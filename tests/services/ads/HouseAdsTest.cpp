/*
 * Runs the house ads in a world whose time moves only when a test advances it, and compares the
 * names of the events heard with the expected sequence. The fixture subscribes to the events of
 * all three formats, and HeardIn lets time pass and hands over what has gathered since the last
 * call. The tests cover loading and retrying, the rules for rewards and closing, and the banner.
 */
#include "services/ads/HouseAds.h"

#include <gmock/gmock.h>

#include "engine/core/World.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HouseAdsTest : public testing::Test {
protected:
    HouseAdsTest() {
        // Pairs each name with a pointer to the member, so that one loop can subscribe to the same
        // ten events for every format.
        const std::pair<const char*, AdEvents::Event AdEvents::*> events[] = {
            {"loaded", &AdEvents::loaded},         {"loadFailed", &AdEvents::loadFailed},
            {"clicked", &AdEvents::clicked},       {"paid", &AdEvents::revenuePaid},
            {"displayed", &AdEvents::displayed},   {"displayFailed", &AdEvents::displayFailed},
            {"reward", &AdEvents::rewardReceived}, {"hidden", &AdEvents::hidden},
            {"expanded", &AdEvents::expanded},     {"collapsed", &AdEvents::collapsed}};
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            for (const auto& event : events) {
                (ads.Events(format).*event.second).Subscribe(ads, [this, name = event.first](const AdInfo&) {
                    heard.emplace_back(name);
                });
            }
        }
        // An ad on show suspends the world, and the ads themselves must go on to count down and
        // report.
        ads.Object().KeepRunningWhileSuspended();
        ads.Start();
    }

    std::vector<std::string> HeardIn(float seconds) {
        constexpr float frame = 0.05F;
        // Rounds because of the binary fractions: 4.9 / 0.05 may come out just below 98, and
        // truncation would then lose a frame.
        for (long frames = std::lround(seconds / frame); frames > 0; --frames) world.Advance(frame);
        return std::exchange(heard, {});
    }

    void LoadAndShow(AdFormat format) {
        ads.Load(format, "house-a");
        EXPECT_THAT(HeardIn(1), ElementsAre("loaded"));
        ads.Show(format, "house-a");
        EXPECT_TRUE(world.IsSuspended());
        // The world is suspended at once, but the events come only with the next frames.
        EXPECT_THAT(heard, IsEmpty());
    }

    engine::World world;
    HouseAds& ads = world.Root().AddChild("Ads").Add<HouseAds>();
    std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, AUnitLoadsLaterAndOnceHoweverOftenItIsRequested) {
    for (int request = 0; request < 3; ++request) ads.Load(AdFormat::Rewarded, "house-a");
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "house-a"));
    EXPECT_THAT(HeardIn(1), ElementsAre("loaded"));

    ads.Load(AdFormat::Rewarded, "house-a");
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "house-a"));
    EXPECT_THAT(HeardIn(1), IsEmpty());
}

TEST_F(HouseAdsTest, SevenFailingUnitsThatEachAskForAllSevenBackOffButNeverGiveUp) {
    // Each failure asks for all seven units again, so a round of failures makes 49 requests. Those
    // for a unit that is already waiting must not add attempts.
    const auto loadAll = [&](const AdInfo&) {
        for (int unit = 0; unit < 7; ++unit) ads.Load(AdFormat::Rewarded, std::to_string(unit));
    };
    ads.Events(AdFormat::Rewarded).loadFailed.Subscribe(ads, loadAll);
    loadAll({});

    // Five attempts per unit in the first minute. After four minutes the waits have grown so long
    // that each unit fails only once in 65 seconds.
    EXPECT_EQ(HeardIn(60).size(), 7 * 5);
    HeardIn(180);
    EXPECT_EQ(HeardIn(65).size(), 7);
}

TEST_F(HouseAdsTest, ARewardIsEarnedAfterFiveSecondsAndComesAtTheClose) {
    LoadAndShow(AdFormat::Rewarded);
    // Closed just short of the five seconds, so "hidden" comes without a reward.
    EXPECT_THAT(HeardIn(4.9F), ElementsAre("displayed", "paid"));
    ads.CloseFullScreen();
    EXPECT_THAT(HeardIn(0.1F), ElementsAre("hidden"));

    LoadAndShow(AdFormat::Rewarded);
    ads.ClickFullScreen();
    EXPECT_THAT(HeardIn(5.1F), ElementsAre("displayed", "paid", "clicked"));
    ads.CloseFullScreen();
    // The second close must not bring another reward or another "hidden".
    ads.CloseFullScreen();
    EXPECT_THAT(HeardIn(0.1F), ElementsAre("reward", "hidden"));
    EXPECT_FALSE(world.IsSuspended());
}

TEST_F(HouseAdsTest, TimeBehindAMinimisedWindowEarnsNothing) {
    LoadAndShow(AdFormat::Rewarded);
    // The ad has suspended the world already, so this is a second suspension on top, and Resume
    // lifts only that one. Of the five seconds just the last one heard counts, which leaves 4.
    world.Suspend();
    HeardIn(10);
    world.Resume();
    HeardIn(1);
    EXPECT_NEAR(ads.FullScreen()->secondsLeft, 4, 0.01);
}

TEST_F(HouseAdsTest, AnInterstitialHoldsTheScreenAloneForAMomentAndEarnsNothing) {
    // Loaded beforehand, so that showing it below can fail only because the screen is taken.
    ads.Load(AdFormat::Rewarded, "house-second");
    HeardIn(1);
    LoadAndShow(AdFormat::Interstitial);
    ads.Show(AdFormat::Rewarded, "house-second");
    // Too early to close: six seconds later there is still no "hidden". The "displayFailed"
    // belongs to the rewarded ad.
    ads.CloseFullScreen();
    EXPECT_THAT(HeardIn(6), ElementsAre("displayed", "paid", "displayFailed"));

    ads.CloseFullScreen();
    EXPECT_THAT(HeardIn(0.1F), ElementsAre("hidden"));
    EXPECT_FALSE(world.IsSuspended());
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "house-second"));

    // The interstitial was used up by its showing and has to be loaded again first.
    ads.Show(AdFormat::Interstitial, "house-a");
    EXPECT_THAT(HeardIn(0.1F), ElementsAre("displayFailed"));
}

TEST_F(HouseAdsTest, ABannerCountsOneImpressionAndExpandsOnATap) {
    ads.CreateBanner("house-a");
    // Asked for before the banner has loaded, so it appears, and is paid for, once it has.
    ads.ShowBanner("house-a");
    EXPECT_THAT(HeardIn(1), ElementsAre("loaded", "paid"));

    // Showing it again brings no second "paid". Closing the expanded banner collapses it and
    // leaves it in place.
    ads.ShowBanner("house-a");
    ads.ExpandBanner();
    ads.CloseFullScreen();
    EXPECT_THAT(HeardIn(1), ElementsAre("clicked", "expanded", "collapsed"));
    EXPECT_TRUE(ads.BannerCreative());
}

}  // namespace
}  // namespace services
