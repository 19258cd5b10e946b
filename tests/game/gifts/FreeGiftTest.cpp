/*
 * Plays the free gift from its countdown to its payment, with a service clock that can be moved
 * forward and time requests that can be spoiled. The tests compare what the panel shows with the
 * balance and the stored gift time, so that a gift is paid once and at the value shown. A fault
 * set before the start hits the set-up itself, while one set after the gift is open hits the
 * refresh or the claim. The last test covers the parsing of times without running the game.
 */
#include "game/gifts/FreeGift.h"

#include "game/PlainText.h"
#include "game/Saturating.h"
#include "game/ads/AdsTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class FreeGiftTest : public AdsTest {
protected:
    static std::string Headline() { return FreeGift::Instance()->info_GiftOffer->GetText(); }
    // std::stoi throws on a text without digits, so a value must be on display when this is
    // called.
    static int ShownValue() { return std::stoi(FreeGift::Instance()->giftEarned->GetText()); }

    // Replaces the hook, so Fault::None repairs an earlier fault. Requests are counted under every
    // fault, and the count goes on until a test resets it.
    void SpoilTimeRequests(Fault fault) {
        Game().Network().faultFor = [this, fault](const http::Request& request) {
            if (!request.url.ends_with("/api/Time/current/zone?timeZone=UTC")) return Fault::None;
            ++timeRequests;
            return fault;
        };
    }

    std::string StoredGiftTime() {
        // Strips quotes and backslashes from both ends, since the time is stored with more than
        // one layer of quoting.
        return std::string(Trim(Game().StoredDocument().at("LastGiftTime").get<std::string>(), "\\\""));
    }

    int timeRequests = 0;
};

TEST_F(FreeGiftTest, ItCountsDownFallsDuePaysWhatItShowsAndWaitsAgainAcrossARestart) {
    StartAtMenu();
    Game().Press("OpenFreeGift");
    // The open last digit allows for up to ten seconds between the set-up and this check.
    EXPECT_THAT(Headline(), StartsWith("GIFT IN 00:09:5"));
    EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("CloseFreeGift", "Banner"));
    Game().Press("CloseFreeGift");
    EXPECT_FALSE(Game().IsShown("dot"));

    // Skips the ten minutes of the countdown; the second after it gives the game time to notice.
    Game().SkipServiceTime(600s);
    Game().RunFor(1);
    EXPECT_TRUE(Game().IsShown("dot"));
    Game().Press("OpenFreeGift");
    AwaitButton("TripleFreeGift");
    EXPECT_EQ(Headline(), "Claim Gift!");
    // Claiming without the triple is held back for about three seconds: not yet possible after
    // 2.9, but after 3.1.
    Game().RunFor(2.9F);
    EXPECT_FALSE(Game().IsShown("ClaimFreeGift"));
    Game().RunFor(0.2F);
    EXPECT_TRUE(Game().IsShown("ClaimFreeGift"));

    const int value = ShownValue();
    EXPECT_THAT(value, AllOf(Ge(90), Le(110)));
    Game().Press("ClaimFreeGift");
    EXPECT_EQ(Balance(), value);
    EXPECT_FALSE(Game().IsShown("dot"));

    // Half of the ten minutes pass before the restart. A countdown that began anew would show nine
    // minutes instead of four.
    Game().SkipServiceTime(300s);
    StartAtMenu();
    EXPECT_THAT(Headline(), StartsWith("GIFT IN 00:04:"));
    EXPECT_EQ(Balance(), value);
}

TEST_F(FreeGiftTest, EachGiftCanBeTripledOnce) {
    StartAtMenu();
    int paid = 0;
    // The second round shows that a new gift can be tripled again, although the same gift cannot.
    for (int gift = 0; gift < 2; ++gift) {
        OpenDueGift();
        const int value = ShownValue();
        Watch("TripleFreeGift");
        // Checked at once and again after two seconds, so that a button that returns late is
        // noticed too.
        EXPECT_FALSE(Game().IsShown("TripleFreeGift"));
        Game().RunFor(2);
        EXPECT_FALSE(Game().IsShown("TripleFreeGift"));
        EXPECT_EQ(ShownValue(), 3 * value);

        Game().Press("ClaimFreeGift");
        paid += 3 * value;
        EXPECT_EQ(Balance(), paid);
    }
}

TEST_F(FreeGiftTest, WhileAClaimWaitsForTheTimeItCanBeNeitherRepeatedNorTripled) {
    StartAtMenu();
    OpenDueGift();
    const int value = ShownValue();
    // Held requests keep the claim waiting for its time while the panel is reopened and the button
    // pressed again.
    SpoilTimeRequests(Fault::Hold);
    Game().Press("ClaimFreeGift");
    Game().Press("OpenFreeGift");
    EXPECT_FALSE(Game().IsShown("TripleFreeGift"));
    Game().Press("ClaimFreeGift");
    Game().RunFor(2);

    // Both steps are needed: the first lets new requests through, the second delivers those
    // already held.
    SpoilTimeRequests(Fault::None);
    Game().Network().ReleaseHeld();
    EXPECT_EQ(Balance(), value);
}

TEST_F(FreeGiftTest, ReopeningAndClaimingAsFastAsPossiblePaysOnce) {
    StartAtMenu();
    OpenDueGift();
    const int value = ShownValue();
    // Calls the methods directly, so that no hidden button protects them, in each of 180 frames,
    // which is three seconds.
    for (int frame = 0; frame < 180; ++frame) {
        FreeGift::Instance()->CollectGift();
        FreeGift::Instance()->OpenGiftPanel();
        Game().Step();
    }
    EXPECT_EQ(Balance(), value);
}

TEST_F(FreeGiftTest, NoTripleIsOfferedWithoutAnAdvertisement) {
    StartAtMenu();
    OpenDueGift();
    // Taken away while the gift is already open, so the offer has to be withdrawn from a visible
    // panel.
    AdsInitializer::Rewarded_FreeGift = {"nobody-fills-this"};
    Game().RunFor(1);
    EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("ClaimFreeGift", "CloseFreeGift", "Banner"));
}

TEST_F(FreeGiftTest, AClaimThatGetsNoTimeKeepsTheTripledGiftButNotASecondTriple) {
    StartAtMenu();
    OpenDueGift();
    const int value = ShownValue();
    Watch("TripleFreeGift");
    SpoilTimeRequests(Fault::LoseRequest);
    // The claim fails for want of a time and pays nothing, but the tripled value has to survive
    // for the next attempt.
    Game().Press("ClaimFreeGift");
    EXPECT_EQ(Balance(), 0);

    SpoilTimeRequests(Fault::None);
    Game().Press("OpenFreeGift");
    AwaitButton("ClaimFreeGift");
    // A second triple would turn the payment below into nine times the value.
    EXPECT_FALSE(Game().IsShown("TripleFreeGift"));
    Game().Press("ClaimFreeGift");
    EXPECT_EQ(Balance(), 3 * value);
}

TEST_F(FreeGiftTest, AFailedOrLateAnswerClosesTheGiftAndNeverCausesAStorm) {
    StartAtMenu();
    for (const Fault fault : {Fault::LoseRequest, Fault::Unavailable, Fault::Hold}) {
        // Opening a due gift needs working time requests, so the fault of the previous round is
        // lifted first.
        SpoilTimeRequests(Fault::None);
        OpenDueGift();
        SpoilTimeRequests(fault);
        timeRequests = 0;
        Game().RunFor(6);

        // At least two requests show that it keeps trying, and at most twelve in six seconds keep
        // it to about two a second.
        EXPECT_THAT(timeRequests, AllOf(Ge(2), Le(12)));
        EXPECT_EQ(Headline(), "Error fetching time!");
        for (const char* name : {"freeGiftScreen", "OpenFreeGift", "dot"}) {
            EXPECT_FALSE(Game().IsShown(name)) << name;
        }
    }
}

TEST_F(FreeGiftTest, AReplyWithoutATimeIsAFailure) {
    options.services.timeServiceUrl = "/?answeredByTheProbe=";
    StartAtMenu();
    EXPECT_EQ(Headline(), "Error fetching time!");
    // A failed set-up must not store a time, or a later countdown would start from it.
    EXPECT_EQ(StoredGiftTime(), "");
}

TEST_F(FreeGiftTest, ASetUpThatGotNoTimeIsTriedAgain) {
    // Set before the start, so that the very first request already fails.
    SpoilTimeRequests(Fault::LoseRequest);
    StartAtMenu();
    EXPECT_EQ(Headline(), "Error fetching time!");
    EXPECT_LE(timeRequests, 15);

    SpoilTimeRequests(Fault::None);
    // No restart comes between; the retry has to bring the button back by itself, with a full
    // countdown and nothing paid.
    AwaitButton("OpenFreeGift");
    EXPECT_THAT(Headline(), MatchesRegex("GIFT IN 00:09:5."));
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(ParseUtcTime(StoredGiftTime()));
}

TEST_F(FreeGiftTest, AStoredTimeIsReadThroughItsQuotesAndAnUnusableOneIsReplaced) {
    StartAtMenu();
    // In turn an empty text, a text that holds only a pair of quotes, and words that are no time.
    // Each must lead to a fresh countdown and a readable stored time.
    for (const char* unusable : {R"("")", R"("\"\"")", "last Tuesday"}) {
        Game().WriteStoredDocument({{"LastGiftTime", unusable}});
        StartAtMenu();
        EXPECT_THAT(Headline(), StartsWith("GIFT IN 00:09:5")) << unusable;
        EXPECT_TRUE(ParseUtcTime(StoredGiftTime())) << unusable;
    }

    // A usable time long past makes the gift due at once and must stay in the document unchanged.
    Game().WriteStoredDocument({{"LastGiftTime", R"("\"2020-01-02T03:04:05.678\"")"}});
    StartAtMenu();
    EXPECT_TRUE(Game().IsShown("dot"));
    EXPECT_EQ(StoredGiftTime(), "2020-01-02T03:04:05.678");
}

TEST_F(FreeGiftTest, TheCountdownKeepsWholeDays) {
    // This makes 176,535 seconds, or 49:02:15. The hours must run past 24 instead of starting
    // again at 01.
    content["TimeBetweenFreeGifts"] = (49 * 60 + 2) * 60 + 15;
    StartAtMenu();
    EXPECT_THAT(Headline(), MatchesRegex("GIFT IN 49:02:0."));
}

TEST_F(FreeGiftTest, ATripledValueSaturates) {
    // The height raises the gift so far that three times its value no longer fits, and the balance
    // must stop at the limit.
    content["HeightLevel"] = 1'000'000'000;
    StartAtMenu();
    OpenDueGift();
    Watch("TripleFreeGift");
    Game().Press("ClaimFreeGift");
    EXPECT_EQ(Balance(), mostCoins);
}

TEST(UtcTimeTest, IsReadAlikeInEveryLocaleAndOnlyWhenWhole) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes ownership of the facet, so nothing deletes it here. The previous global
    // locale is kept, because the whole process shares it and later tests need it back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));

    const std::chrono::sys_seconds second(1'767'323'045s);
    EXPECT_EQ(ParseUtcTime("2026-01-02T03:04:05"), second);
    EXPECT_EQ(ParseUtcTime("2026-01-02T03:04:05.678"), second + 678ms);
    EXPECT_EQ(ParseUtcTime("2026-01-02T03:04:05.6780000Z"), second + 678ms);
    // Each text fails for its own reason: nothing at all, no time of day, a day that February
    // lacks, an hour past 23, and an offset where only Z is accepted.
    for (const char* text :
         {"", "2026-01-02", "2026-02-30T03:04:05", "2026-01-02T25:04:05", "2026-01-02T03:04:05+02:00"}) {
        EXPECT_FALSE(ParseUtcTime(text)) << text;
    }
    std::locale::global(before);
}

}  // namespace
}  // namespace game
