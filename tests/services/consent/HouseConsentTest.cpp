/*
 * Checks the encoded consent string, the form checks for keys, and the events of the consent
 * component. Calls on the component only queue their events; the world's next frame delivers them,
 * and the fixture records their names in order. The component saves answers through preferences
 * backed by a file in a temporary directory, which one test blocks to make saving fail.
 */
#include "services/consent/HouseConsent.h"

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "services/KeyForms.h"
#include "services/consent/TcString.h"
#include "support/TemporaryDirectory.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The IAB's decoder (@iabtechlabtcf/core 1.5.22) reads these as version 2 strings of that day, with consent
// to purposes 1, 2 and 7, and to none. Put any new value through it before changing them.
TEST(TcStringTest, IsWhatTheIabsDecoderReadsAsTheChoice) {
    // Both calls use the same time, so only the choice can make the strings differ.
    const auto answeredAt = std::chrono::sys_days(2026y / 1 / 2) + 3h + 4min;
    EXPECT_EQ(EncodeTcString(true, answeredAt), "CQdZmkAQdZmkA__ABBENABFwAMIAAAAAAAAAAAAAAAAA.IAAA");
    EXPECT_EQ(EncodeTcString(false, answeredAt), "CQdZmkAQdZmkA__ABBENABFwAAAAAAAAAAAAAAAAAAAA.IAAA");
}

TEST(KeyFormsTest, RefuseWhatIsAlmostRight) {
    // In turn: 14 characters, 16 characters, a wrong prefix, and a hyphen inside. The accepted
    // form has 15, as in `publisherCode` below.
    for (const char* code : {"qvAbc456789012", "qvAbc45678901234", "xxAbc4567890123", "qvAbc-567890123"}) {
        EXPECT_FALSE(IsPublisherCode(code)) << code;
    }
    // These give 31 characters, 32 with a lower-case letter at the end, and 33.
    for (const char* ending : {"", "a", "AB"}) {
        EXPECT_FALSE(IsAttributionApiKey(std::string(31, 'A') + ending)) << ending;
    }
}

class HouseConsentTest : public testing::Test {
protected:
    HouseConsentTest() {
        consent.loaded.Subscribe(consent, [this] { heard.emplace_back("loaded"); });
        consent.iabVendorConsentReceived.Subscribe(consent, [this] { heard.emplace_back("consent"); });
        consent.error.Subscribe(consent, [this](const std::string&) { heard.emplace_back("error"); });
    }

    // Fails if an event was delivered inside the call itself, then runs one frame that takes no
    // time. Emptying the list lets the next call see only its own events.
    std::vector<std::string> HeardNextFrame() {
        EXPECT_THAT(heard, IsEmpty());
        world.Advance(0);
        return std::exchange(heard, {});
    }

    static constexpr auto publisherCode = "qvAbc4567890123";
    support::TemporaryDirectory directory;
    const std::filesystem::path file = directory.Path() / "preferences.json";
    Preferences preferences{file};
    engine::World world;
    HouseConsent& consent = world.Root().AddChild("Consent").Add<HouseConsent>(preferences);
    std::vector<std::string> heard;
};

TEST_F(HouseConsentTest, ItIsLoadedOnceAfterTheFirstAnswersString) {
    consent.Start(publisherCode, false);
    EXPECT_THAT(HeardNextFrame(), IsEmpty());
    consent.AnswerConsent(true);
    EXPECT_THAT(HeardNextFrame(), ElementsAre("consent", "loaded"));
    // A changed answer is announced again, but `loaded` belongs to the first answer alone.
    consent.AnswerConsent(false);
    EXPECT_THAT(HeardNextFrame(), ElementsAre("consent"));
}

TEST_F(HouseConsentTest, AMalformedPublisherCodeGivesOnlyErrors) {
    consent.Start("nobody", false);
    consent.ShowConsentScreen();
    // One error for each of the two calls.
    EXPECT_THAT(HeardNextFrame(), ElementsAre("error", "error"));
    EXPECT_EQ(consent.VisibleScreen(), HouseConsent::Screen::None);
}

TEST_F(HouseConsentTest, AnAnswerThatCannotBeSavedStillHolds) {
    // Puts a non-empty directory where the preferences file belongs, so it cannot be replaced. The
    // preferences object was built earlier and is not affected until it saves.
    std::filesystem::create_directories(file / "in the way");
    consent.Start(publisherCode, false);
    consent.AnswerConsent(true);
    EXPECT_THAT(HeardNextFrame(), ElementsAre("error", "consent", "loaded"));
    EXPECT_TRUE(consent.AllowsTracking());
}

}  // namespace
}  // namespace services
