/*
 * Drives the running game through a harness and checks what an answer about consent changes:
 * whether advertising appears, which strings reach preferences.json and which attribution fields
 * reach the stored document. The consent fixture brings the game to the question and reads the
 * saved file directly. The attribution fixture builds on it with a network hook that logs posted
 * events and gives each the chosen fault. Referrer and content are set before the launch they are
 * to influence.
 */
#include "game/consent/AttributionLiveOps.h"
#include "support/GameTest.h"

namespace game {
namespace {

using namespace testing;

class ConsentTest : public support::GameTest {
protected:
    void StartAtQuestion() {
        Game().Launch();
        Game().RunUntil("the question", [&] { return Game().IsShown("consentScreen"); });
    }

    /// From the file, where it must be at once.
    std::string SavedPreference(const char* key) const {
        // An absent key yields an empty text, while a missing file makes the parse throw and so
        // fails the test.
        return nlohmann::json::parse(std::ifstream(directory.Path() / "preferences.json")).value(key, "");
    }
};

TEST_F(ConsentTest, AdvertisingWaitsForAnAnswerWhichIsRemembered) {
    StartAtQuestion();
    // Two unanswered seconds show that the banner is really held back and not just slow to load.
    Game().RunFor(2);
    EXPECT_THAT(Game().PressableButtons(), UnorderedElementsAre("Accept", "Reject"));
    EXPECT_FALSE(Game().IsShown("Banner"));

    Game().Press("Reject");
    Game().RunFor(1);
    EXPECT_TRUE(Game().IsShown("Banner"));
    // The check for emptiness matters, since two empty strings would also be equal.
    EXPECT_THAT(SavedPreference("IABTCF_TCString"),
                AllOf(Not(IsEmpty()), Game().Services().consent.TcString()));

    // A second launch over the same files must go straight to the banner, because the answer was
    // saved.
    Game().Launch();
    Game().RunUntil("the banner", [&] { return Game().IsShown("Banner"); });
    EXPECT_FALSE(Game().IsShown("consentScreen"));
}

TEST_F(ConsentTest, BothAnswersCanBeChangedInTheSettings) {
    StartAtMenu();
    const services::HouseConsent& consent = Game().Services().consent;
    // A copy taken before any change, so that the last check can tell that the rejection wrote a
    // different string.
    const std::string accepted = SavedPreference("IABTCF_TCString");
    Game().Press("Settings");

    // Opting out comes first and allowing last, so that tracking is on again before the rejection
    // below. In the other order the final check of AllowsTracking would prove nothing.
    for (const bool allows : {false, true}) {
        Game().Press("UsPrivacy");
        Game().Press(allows ? "Allow" : "Opt out");
        // The two strings differ only in the third character, Y after opting out and N after
        // allowing.
        EXPECT_EQ(SavedPreference("IABUSPrivacy_String"), allows ? "1YNN" : "1YYN");
        EXPECT_EQ(consent.AllowsTracking(), allows);
    }

    Game().Press("Privacy");
    Game().Press("Reject");
    Game().Press("Back");
    EXPECT_FALSE(consent.AllowsTracking());
    EXPECT_THAT(SavedPreference("IABTCF_TCString"), AllOf(Ne(accepted), consent.TcString()));
}

class AttributionTest : public ConsentTest {
protected:
    /// Transactions store texts in their JSON form.
    std::string StoredText(const char* key) {
        const std::string text = Game().StoredDocument().at(key);
        // An empty text is no valid JSON and is returned as it is; a stored "gazette" with its
        // quotes loses them in the parse.
        return text.empty() ? text : nlohmann::json::parse(text).get<std::string>();
    }

    void RecordEvents(Fault fault = Fault::None) {
        // Replaces whatever hook was set. An event is logged before its fault takes effect, so
        // refused and lost attempts are counted too, and the log grows until a test clears it.
        Game().Network().faultFor = [this, fault](const http::Request& request) {
            if (request.url != "/v1/events") return Fault::None;
            const auto event = nlohmann::json::parse(request.body);
            // The default is evaluated even if there is a unit, so every event must carry a name.
            events.push_back(event.value("unit", event.at("name").get<std::string>()));
            return fault;
        };
    }

    /// The unit of each impression, and the name of any other event.
    std::vector<std::string> events;
};

TEST_F(AttributionTest, TheReferrerIsStoredOnceWithAnAdvertisingIdAfterConsent) {
    // The plus reads as a space, and %26 as an ampersand that must not split the field. The byte
    // 0xFF is not valid UTF-8 and does not appear in the expected id.
    options.services.installReferrer = "utm_source=garden+gazette&click_id=a%26b%FF";
    StartAtMenu();
    EXPECT_EQ(StoredText("AdNetwork"), "garden gazette");
    EXPECT_EQ(StoredText("ClickId"), "a&b");
    EXPECT_THAT(StoredText("AdvertisementId"), MatchesRegex("[-0-9a-f]{36}"));

    // The referrer is still set for the next launch, but a source that is already stored must win
    // over it.
    Game().WriteStoredDocument({{"AdNetwork", R"("elsewhere")"}});
    StartAtMenu();
    EXPECT_EQ(StoredText("AdNetwork"), "elsewhere");
}

TEST_F(AttributionTest, NothingIsStoredBeforeTheAnswerAndNoIdOrImpressionAfterARejection) {
    options.services.installReferrer = "click_id=c";
    RecordEvents();
    StartAtQuestion();
    // The same seven seconds are enough for storing after the rejection below, so an empty text
    // here comes from the missing answer.
    Game().RunFor(7);
    EXPECT_EQ(StoredText("AdNetwork"), "");

    StartAtQuestion();
    // The label is connected before the answer, so that it is in place when the attribution text
    // is written.
    auto& label = Game().World().Root().AddChild("Label").Add<engine::Text>("", engine::TextStyle{});
    AttributionLiveOps::Instance()->attributionText = label;
    Game().RunFor(4);
    Game().Press("Reject");
    Game().RunFor(7);
    // A referrer without a source counts as organic, and the text names neither an id nor a click.
    EXPECT_EQ(label.GetText(), "Attribution Info:\nKey: ad_network, Value: organic\n");
    EXPECT_EQ(StoredText("AdNetwork"), "organic");
    EXPECT_EQ(StoredText("AdvertisementId"), "");
    EXPECT_EQ(StoredText("ClickId"), "");

    // The banner is visible, so an impression would have logged its unit. The exact match with the
    // milestone alone proves that none was posted.
    EXPECT_TRUE(Game().IsShown("Banner"));
    Game().Services().attribution.SendEvent("milestone");
    EXPECT_THAT(events, ElementsAre("milestone"));
}

TEST_F(AttributionTest, WhatWasWaitingToBeSentStaysHereOnceConsentIsWithdrawn) {
    options.services.installReferrer = "utm_source=gazette&click_id=c";
    // Either refusal must be enough by itself, so each round withdraws only one.
    for (const auto& [screen, refusal] : {std::pair("Privacy", "Reject"), {"UsPrivacy", "Opt out"}}) {
        SCOPED_TRACE(refusal);
        // Each round needs the question to come up again, which a saved answer would prevent.
        for (const char* file : {"identity.json", "preferences.json"}) {
            std::filesystem::remove(directory.Path() / file);
        }
        RecordEvents(Fault::Unavailable);
        StartAtQuestion();
        Game().Press("Accept");
        Game().RunFor(4);
        // Reads and clears the log in one step. It must not be empty, or nothing would be waiting
        // and the last check would pass for no reason.
        ASSERT_THAT(std::exchange(events, {}), Not(IsEmpty()));
        for (const char* button : {"Settings", screen, refusal}) Game().Press(button);

        // Resuming is what sends waiting events again, so this is where a leftover would show.
        Game().World().Suspend();
        Game().World().Resume();
        Game().RunFor(4);
        EXPECT_EQ(StoredText("AdNetwork"), "gazette");
        EXPECT_EQ(StoredText("AdvertisementId"), "");
        EXPECT_EQ(StoredText("ClickId"), "");
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(AttributionTest, TheSaveWaitsForTheConnection) {
    StartAtQuestion();
    Game().Press("Accept");
    Game().RunFor(1);
    // From here every request is lost, not only the events.
    Game().Network().faultFor = [](const http::Request&) { return Fault::LoseRequest; };
    Game().RunFor(9);
    // Nine seconds without a connection must not leave a transaction open.
    EXPECT_FALSE(CloudSaveSystem::inTransaction);

    Game().Network().faultFor = nullptr;
    // Neither a new launch nor a press is needed; the save follows by itself once requests get
    // through.
    Game().RunFor(4);
    EXPECT_EQ(StoredText("AdNetwork"), "organic");
}

TEST_F(AttributionTest, ImpressionsAndMilestonesArePostedWithoutHoldingUpTheGame) {
    // One purchase raises the height from 50 to 60, which is the milestone listed under Event. The
    // first banner unit does not fill, so the impression must name the second.
    content.update(
        {{"TotalCurrency", 100}, {"HeightLevel", 50}, {"Event", {60}}, {"Banner", {"broken", "house-b"}}});
    // Answers to events stay outstanding, yet the purchase and its save must finish.
    RecordEvents(Fault::Hold);
    StartAtMenu();
    Game().Press("BuyHeight");
    FinishSaving();
    EXPECT_EQ(Stored("HeightLevel"), 60);
    EXPECT_THAT(events, ElementsAre("house-b", HasSubstr("_Player_Reached_60_")));

    Game().Network().ReleaseHeld();
    Game().RunFor(0.1F);
    EXPECT_THAT(Log(), Not(HasSubstr("Attribution:")));
}

TEST_F(AttributionTest, AResumeSendsAgainOnlyWhatTheBackendSurelyLacks) {
    StartAtMenu();
    // After a lost answer the backend may already have the event, and sending it again could count
    // it twice. The other two faults are refusals, so those events are surely missing there.
    for (const Fault fault : {Fault::LoseAnswer, Fault::Unavailable, Fault::TooMany}) {
        RecordEvents(fault);
        Game().Services().attribution.SendEvent(fault == Fault::LoseAnswer ? "unanswered" : "refused");
        Game().RunFor(0.1F);
    }
    events.clear();
    RecordEvents();
    // The first resume delivers both refused events; the second must find nothing left to send.
    for (int resume = 0; resume < 2; ++resume) {
        Game().World().Suspend();
        Game().World().Resume();
        Game().RunFor(0.1F);
    }
    EXPECT_THAT(events, ElementsAre("refused", "refused"));
}

}  // namespace
}  // namespace game
