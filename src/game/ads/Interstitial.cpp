/*
 * Counts calls against a frequency and shows a unit when enough have passed. The service's events
 * request the next unit. Both ways of showing end in ShowAndRestartCount, so one by ShowInter also
 * postpones the next counted one.
 */
#include "game/ads/Interstitial.h"

#include "game/ads/AdsInitializer.h"

namespace game {

using services::AdEvents;

void Interstitial::InitializeInter() {
    ads.On(&AdEvents::loaded, *this, &Interstitial::OnInterstitialLoadedEvent);
    ads.On(&AdEvents::loadFailed, *this, &Interstitial::OnInterstitialLoadFailedEvent);
    ads.On(&AdEvents::displayed, *this, &Interstitial::OnInterstitialDisplayedEvent);
    ads.On(&AdEvents::clicked, *this, &Interstitial::OnInterstitialClickedEvent);
    ads.On(&AdEvents::hidden, *this, &Interstitial::OnInterstitialHiddenEvent);
    ads.On(&AdEvents::displayFailed, *this, &Interstitial::OnInterstitialAdFailedToDisplayEvent);
    LoadInters();
}

void Interstitial::TryPlayInter() {
    // Counted before the comparison: with a frequency of 3 the third call is the first to show. If
    // the unit is not ready the count stays, and the fourth call tries again.
    if (++currentInterCount < AdsInitializer::InterFreq) return;
    if (IsInterReady()) return ShowAndRestartCount(0);
    LoadInters();
}

void Interstitial::LoadInters() {
    ads.Load(AdsInitializer::Inter);
}

void Interstitial::ShowInter() {
    for (int index = 0; index < std::ssize(AdsInitializer::Inter); ++index) {
        if (ads.IsReadyElseLoad(AdsInitializer::Inter, index)) return ShowAndRestartCount(index);
    }
}

bool Interstitial::IsInterReady() const {
    return ads.IsReady(AdsInitializer::Inter);
}

void Interstitial::ShowAndRestartCount(int index) {
    ads.Show(AdsInitializer::Inter, index);
    currentInterCount = 0;
}

}  // namespace game
