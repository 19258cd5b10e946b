#pragma once

#include "game/EngineNames.h"
#include "game/ads/AdChannel.h"

namespace game {

/// The banner at the top of every screen. A unit that fails to load gives way to the next in the list.
class ADS : public Component {
public:
    explicit ADS(services::AdService& service) : service(service) {}

    int currentIndex = 0;

    void InitializeBanner();
    void InitializeBannerAds();
    void JumpToNextID();

private:
    void CreateCurrent();
    void ShowCurrent();

    void OnBannerAdLoadedEvent() {}
    void OnBannerAdLoadFailedEvent() { JumpToNextID(); }
    void OnBannerAdClickedEvent() {}
    void OnBannerAdRevenuePaidEvent() {}
    void OnBannerAdExpandedEvent() {}
    void OnBannerAdCollapsedEvent() {}

    services::AdService& service;
};

}  // namespace game
