#pragma once

#include "game/SingleInstance.h"
#include "game/ads/AdChannel.h"

namespace game {

/// The rewarded advertisements of the five offers. A watch button marks its placement and shows the unit; the
/// service's reward then goes to the marked placement, provided that its offer is still open.
class Rewarded : public SingleInstance<Rewarded> {
public:
    explicit Rewarded(services::AdService& service) : ads(service, services::AdFormat::Rewarded) {}

    /// The triple has been granted since the player last returned to the menu.
    static inline bool tripleRewardedThisSession = false;

    void InitializeRewarded();
    void ReloadAllAds();

    // An answer of no also starts loading: the same unit or, for revive and triple, the next in the list.
    bool CheckIfReviveReady();
    bool CheckIfTripleReady();
    bool CheckIfFreeGiftReady();
    bool CheckIfPopGiftReady(int giftStage);
    bool CheckIfWithoutEnemiesReady();
    void JumpNextReviveID();
    void JumpNextTripleID();

    void OnReviveButtonPressed() { Watch(reviveWatched); }
    void OnTripleButtonPressed() { Watch(tripleWatched); }
    void OnFreeGiftPressed() { Watch(freeGiftWatched); }
    void OnPopupPressed() { Watch(popupGiftWatched); }
    void OnWithoutEnemiesPressed() { Watch(withoutEnemiesWatched); }
    void PlayRewardedAd();
    /// True for a reward, false for a display failure.
    void RewardedResult(bool result);

    void OnCreate() override;

private:
    void Watch(bool& mark);
    void ClearMarks();
    void GrantReward();
    void RecoverFromDisplayFailure();
    void LoadPopupUnits();

    void OnRewardedAdLoadedEvent() {}
    void OnRewardedAdLoadFailedEvent() { ReloadAllAds(); }
    void OnRewardedAdDisplayedEvent() {}
    void OnRewardedAdClickedEvent() {}
    void OnRewardedAdRevenuePaidEvent() {}
    void OnRewardedAdHiddenEvent() { ReloadAllAds(); }
    void OnRewardedAdFailedToDisplayEvent() { RewardedResult(false); }
    void OnRewardedAdReceivedRewardEvent() { RewardedResult(true); }

    const AdChannel ads;
    int tripleIndex = 0;
    int reviveIndex = 0;
    // The marks. At most one is set.
    bool reviveWatched = false;
    bool tripleWatched = false;
    bool freeGiftWatched = false;
    bool popupGiftWatched = false;
    bool withoutEnemiesWatched = false;
};

}  // namespace game
