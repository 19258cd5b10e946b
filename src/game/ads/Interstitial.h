#pragma once

#include "game/SingleInstance.h"
#include "game/ads/AdChannel.h"

namespace game {

/// The full-screen advertisement between runs.
class Interstitial : public SingleInstance<Interstitial> {
public:
    explicit Interstitial(services::AdService& service) : ads(service, services::AdFormat::Interstitial) {}

    void InitializeInter();
    /// Counts a game over. When one is due it shows the first unit or, if that is not ready, stays due.
    void TryPlayInter();
    void LoadInters();
    /// Shows the first ready unit of the whole list, due or not, and requests those before it.
    void ShowInter();

private:
    bool IsInterReady() const;
    void ShowAndRestartCount(int index);

    void OnInterstitialLoadedEvent() {}
    void OnInterstitialLoadFailedEvent() { LoadInters(); }
    void OnInterstitialDisplayedEvent() {}
    void OnInterstitialClickedEvent() {}
    void OnInterstitialHiddenEvent() { LoadInters(); }
    void OnInterstitialAdFailedToDisplayEvent() { LoadInters(); }

    const AdChannel ads;
    int currentInterCount = 0;
};

}  // namespace game
