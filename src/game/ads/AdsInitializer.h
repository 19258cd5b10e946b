#pragma once

#include "game/EngineNames.h"
#include "game/ads/AdChannel.h"

namespace game {

/// Starts the advertisement service, and then the `ADS`, `Interstitial` and `Rewarded` on its own object. It
/// also holds the advertising settings of the game content.
class AdsInitializer : public Component {
public:
    explicit AdsInitializer(services::AdService& service) : service(service) {}

    static inline UnitList Banner;
    /// Game overs from one interstitial to the next.
    static inline int InterFreq = 0;
    static inline UnitList Inter;
    static inline UnitList Rewarded_Revive, Rewarded_Triple, Rewarded_FreeGift;
    static inline UnitList Rewarded_PopupOne, Rewarded_PopupTwo, Rewarded_PopupThree;
    static inline UnitList Rewarded_WithoutEnemies;

    /// A second call does nothing.
    void InitializeAds();

private:
    services::AdService& service;
    bool serviceStarted = false;
};

}  // namespace game
