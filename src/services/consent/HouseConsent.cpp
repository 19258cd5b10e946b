/*
 * Asks the player for consent and passes the answers on. `Start` either puts up the consent screen
 * or reports the stored answer; the `Answer` methods store a choice, close the screen and announce
 * it. The answers live in the preferences alone, and the queries read them there each time.
 */
#include "services/consent/HouseConsent.h"

#include <spdlog/spdlog.h>

#include "services/Announce.h"
#include "services/KeyForms.h"
#include "services/consent/TcString.h"

namespace services {
namespace {

constexpr auto answerKey = "Consent_Answer";
constexpr auto tcStringKey = "Consent_TCString";
constexpr auto usPrivacyKey = "IABUSPrivacy_String";

constexpr auto acceptedAnswer = "accepted";
// Version 1; notice given; opted out of sale or not; no service-provider agreement.
constexpr auto saleRefused = "1YYN";
constexpr auto saleAllowed = "1YNN";

}  // namespace

void HouseConsent::Start(const std::string& publisherCode, bool /*showTrackingPrompt*/) {
    if (!IsPublisherCode(publisherCode)) return ReportError("the publisher code is malformed");
    running = true;
    // `running` must be set by now, or `Show` would refuse the screen. An empty string counts as
    // no answer yet, and the report then waits for `AnswerConsent`.
    if (TcString().empty()) return ShowConsentScreen();
    ReportConsent();
}

std::string HouseConsent::TcString() const {
    return preferences.GetString(tcStringKey);
}

bool HouseConsent::AllowsTracking() const {
    // Both conditions count: an accepted answer with `1YYN` stored still gives false.
    return preferences.GetString(answerKey) == acceptedAnswer && !HasOptedOutOfSale();
}

bool HouseConsent::HasOptedOutOfSale() const {
    return preferences.GetString(usPrivacyKey) == saleRefused;
}

void HouseConsent::AnswerConsent(bool accepted) {
    preferences.SetString(answerKey, accepted ? acceptedAnswer : "rejected");
    // A refusal is encoded too, so the string is not empty and the next `Start` finds an answer.
    preferences.SetString(tcStringKey, EncodeTcString(accepted, std::chrono::system_clock::now()));
    CloseAndRemember();
    ReportConsent();
}

void HouseConsent::AnswerUsPrivacy(bool optedOutOfSale) {
    const std::string usPrivacy = optedOutOfSale ? saleRefused : saleAllowed;
    preferences.SetString(usPrivacyKey, usPrivacy);
    CloseAndRemember();
    Announce(*this, usPrivacyConsentReceived, usPrivacy);
}

void HouseConsent::Show(Screen wanted) {
    if (!running) return ReportError("a screen was asked for before the start");
    screen = wanted;
    Announce(*this, screenShown);
}

void HouseConsent::CloseAndRemember() {
    screen = Screen::None;
    // A failed save does not stop the callers, which go on to announce the answer.
    if (!preferences.Save()) ReportError("the answer could not be saved, and holds until the game is closed");
}

void HouseConsent::ReportConsent() {
    if (logLevel == LogLevel::Debug) spdlog::info("Consent: {}", preferences.GetString(answerKey));
    Announce(*this, iabVendorConsentReceived);
    Announce(*this, nonIabVendorConsentReceived);
    Announce(*this, additionalConsentReceived);
    // `loaded` goes out once, after the other signals; a later answer repeats only those three.
    if (!std::exchange(reportedLoaded, true)) Announce(*this, loaded);
}

void HouseConsent::ReportError(const std::string& message) {
    if (logLevel != LogLevel::None) spdlog::error("Consent: {}", message);
    Announce(*this, error, message);
}

}  // namespace services
