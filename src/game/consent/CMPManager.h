#pragma once

#include "game/EngineNames.h"
#include "services/consent/ConsentService.h"
#include "services/files/Preferences.h"

namespace game {

/// Starts the consent service and stores its consent string. It is the gate of all advertising: only the
/// service's loaded event starts the `AdsInitializer` on the same object.
class CMPManager : public Component {
public:
    CMPManager(services::ConsentService& consent, services::Preferences& preferences)
        : consent(consent), preferences(preferences) {}

    void InitializeCMP();
    /// Copies the consent string to where advertisement services look for it.
    void SaveTCString();
    void GetTCString() { consent.TcString(); }
    void ForceDisplayUI() { consent.ShowConsentScreen(); }
    void ShowCCPA() { consent.ShowUsPrivacyScreen(); }

private:
    services::ConsentService& consent;
    services::Preferences& preferences;
};

}  // namespace game
