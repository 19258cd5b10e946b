#pragma once

#include "services/consent/ConsentService.h"
#include "services/files/Preferences.h"

namespace services {

/// Our own consent provider. It keeps the answers in the preferences and says which of its screens is up;
/// the scene draws that screen and hands the answer back.
class HouseConsent : public engine::Component, public ConsentService {
public:
    enum class Screen { None, Consent, UsPrivacy };

    explicit HouseConsent(Preferences& preferences) : preferences(preferences) {}

    void SetLogLevel(LogLevel level) override { logLevel = level; }
    /// A desktop has no tracking prompt of its own to show.
    void Start(const std::string& publisherCode, bool showTrackingPrompt) override;
    std::string TcString() const override;
    bool AllowsTracking() const override;
    void ShowConsentScreen() override { Show(Screen::Consent); }
    void ShowUsPrivacyScreen() override { Show(Screen::UsPrivacy); }

    Screen VisibleScreen() const { return screen; }
    bool HasOptedOutOfSale() const;
    void AnswerConsent(bool accepted);
    void AnswerUsPrivacy(bool optedOutOfSale);

private:
    void Show(Screen wanted);
    void CloseAndRemember();
    void ReportConsent();
    void ReportError(const std::string& message);

    Preferences& preferences;
    LogLevel logLevel = LogLevel::None;
    Screen screen = Screen::None;
    bool running = false;
    bool reportedLoaded = false;
};

}  // namespace services
