#include "game/ads/AdsInitializer.h"

#include "game/ads/ADS.h"
#include "game/ads/Interstitial.h"
#include "game/ads/Rewarded.h"

namespace game {

void AdsInitializer::InitializeAds() {
    if (std::exchange(serviceStarted, true)) return;
    service.SetUserId("USER_ID");  // The same for everybody: advertisers never learn the player's id.
    service.Start();
    service.initialized.Subscribe(*this, [this] {
        Object().Get<ADS>()->InitializeBanner();
        Object().Get<Interstitial>()->InitializeInter();
        Object().Get<Rewarded>()->InitializeRewarded();
    });
}

}  // namespace game
