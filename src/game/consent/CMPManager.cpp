#include "game/consent/CMPManager.h"

#include <spdlog/spdlog.h>

#include "game/ads/AdsInitializer.h"
#include "game/consent/BuildSettings.h"

namespace game {

void CMPManager::InitializeCMP() {
    consent.SetLogLevel(services::ConsentService::LogLevel::Debug);
    // The service's five other events ask nothing of the game. After an error it simply runs without
    // advertisements.
    consent.loaded.Subscribe(*this, [this] {
        spdlog::info("CMP Loaded!");
        Object().Get<AdsInitializer>()->InitializeAds();
    });
    consent.iabVendorConsentReceived.Subscribe(*this, [this] { SaveTCString(); });
    consent.Start(publisherCode, /*showTrackingPrompt=*/false);
}

void CMPManager::SaveTCString() {
    const std::string tcString = consent.TcString();
    if (!tcString.empty()) {
        preferences.SetString("IABTCF_TCString", tcString);
        preferences.Save();
    }
    spdlog::info("TCSTRING : {}", tcString);
}

}  // namespace game
