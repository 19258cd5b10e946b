/*
 * Plays advertisements for several offers through one channel, where the marks are the only link
 * between the button pressed and the service event that comes later. Watch sets a mark,
 * PlayRewardedAd picks the unit by it, and RewardedResult grants the reward or loads anew by it
 * before clearing it. Revive and triple keep an index into their lists, which moves on when a unit
 * is not ready or cannot be displayed; the others use the first unit.
 */
#include "game/ads/Rewarded.h"

#include "game/ads/AdsInitializer.h"
#include "game/gifts/FreeGift.h"
#include "game/gifts/PopupGift.h"
#include "game/screens/GameManager.h"

namespace game {
namespace {

using services::AdEvents;

const UnitList& PopupUnits(int giftStage) {
    // Static because a reference to it is returned. A stage outside 0 to 2 gets this empty list,
    // so its check answers no and nothing is requested.
    static const UnitList none;
    switch (giftStage) {
        case 0:
            return AdsInitializer::Rewarded_PopupOne;
        case 1:
            return AdsInitializer::Rewarded_PopupTwo;
        case 2:
            return AdsInitializer::Rewarded_PopupThree;
        default:
            return none;
    }
}

}  // namespace

void Rewarded::OnCreate() {
    SingleInstance::OnCreate();
    // The flag is static, so a new instance would otherwise take over the value left by the last
    // one.
    tripleRewardedThisSession = false;
}

void Rewarded::InitializeRewarded() {
    ads.On(&AdEvents::loaded, *this, &Rewarded::OnRewardedAdLoadedEvent);
    ads.On(&AdEvents::loadFailed, *this, &Rewarded::OnRewardedAdLoadFailedEvent);
    ads.On(&AdEvents::displayed, *this, &Rewarded::OnRewardedAdDisplayedEvent);
    ads.On(&AdEvents::clicked, *this, &Rewarded::OnRewardedAdClickedEvent);
    ads.On(&AdEvents::revenuePaid, *this, &Rewarded::OnRewardedAdRevenuePaidEvent);
    ads.On(&AdEvents::hidden, *this, &Rewarded::OnRewardedAdHiddenEvent);
    ads.On(&AdEvents::displayFailed, *this, &Rewarded::OnRewardedAdFailedToDisplayEvent);
    ads.On(&AdEvents::rewardReceived, *this, &Rewarded::OnRewardedAdReceivedRewardEvent);
    ReloadAllAds();
}

void Rewarded::ReloadAllAds() {
    ads.Load(AdsInitializer::Rewarded_Triple, tripleIndex);
    ads.Load(AdsInitializer::Rewarded_Revive, reviveIndex);
    ads.Load(AdsInitializer::Rewarded_FreeGift);
    LoadPopupUnits();
    ads.Load(AdsInitializer::Rewarded_WithoutEnemies);
}

void Rewarded::LoadPopupUnits() {
    for (int stage = 0; stage < PopupGift::finalStage; ++stage) ads.Load(PopupUnits(stage));
}

bool Rewarded::CheckIfReviveReady() {
    if (ads.IsReady(AdsInitializer::Rewarded_Revive, reviveIndex)) return true;
    // Repeated checks walk the list this way: with two units that are not ready the index goes 0,
    // 1, 0.
    JumpNextReviveID();
    return false;
}

bool Rewarded::CheckIfTripleReady() {
    // Tested first, so that once the triple is granted a check neither moves the index nor
    // requests a unit.
    if (tripleRewardedThisSession) return false;
    if (ads.IsReady(AdsInitializer::Rewarded_Triple, tripleIndex)) return true;
    JumpNextTripleID();
    return false;
}

bool Rewarded::CheckIfFreeGiftReady() {
    return ads.IsReadyElseLoad(AdsInitializer::Rewarded_FreeGift);
}

bool Rewarded::CheckIfPopGiftReady(int giftStage) {
    return ads.IsReadyElseLoad(PopupUnits(giftStage));
}

bool Rewarded::CheckIfWithoutEnemiesReady() {
    return ads.IsReadyElseLoad(AdsInitializer::Rewarded_WithoutEnemies);
}

void Rewarded::JumpNextReviveID() {
    reviveIndex = AdChannel::IndexAfter(AdsInitializer::Rewarded_Revive, reviveIndex);
    ads.Load(AdsInitializer::Rewarded_Revive, reviveIndex);
}

void Rewarded::JumpNextTripleID() {
    tripleIndex = AdChannel::IndexAfter(AdsInitializer::Rewarded_Triple, tripleIndex);
    ads.Load(AdsInitializer::Rewarded_Triple, tripleIndex);
}

void Rewarded::Watch(bool& mark) {
    ClearMarks();  // An advertisement that was closed early has left its own behind.
    // The reference is to one of the fields that ClearMarks resets, so it can only be set
    // afterwards.
    mark = true;
    PlayRewardedAd();
}

void Rewarded::ClearMarks() {
    reviveWatched = tripleWatched = freeGiftWatched = popupGiftWatched = withoutEnemiesWatched = false;
}

void Rewarded::PlayRewardedAd() {
    if (tripleWatched) return ads.Show(AdsInitializer::Rewarded_Triple, tripleIndex);
    if (reviveWatched) return ads.Show(AdsInitializer::Rewarded_Revive, reviveIndex);
    if (freeGiftWatched) return ads.Show(AdsInitializer::Rewarded_FreeGift);
    if (popupGiftWatched) return ads.Show(PopupUnits(PopupGift::Instance()->giftStage));
    if (withoutEnemiesWatched) return ads.Show(AdsInitializer::Rewarded_WithoutEnemies);
}

void Rewarded::RewardedResult(bool result) {
    if (result) {
        GrantReward();
    } else {
        RecoverFromDisplayFailure();
    }
    // Both branches read the marks, so the clearing comes last. A second result for the same
    // showing then finds no mark and does nothing.
    ClearMarks();
}

void Rewarded::GrantReward() {
    GameManager& game = *GameManager::Instance();
    // An offer closed in the meantime gets nothing, and since at most one mark is set no later
    // branch takes the reward in its place.
    if (reviveWatched && game.reviveScreen->IsActive()) {
        game.RevivePlayer();
        ads.Load(AdsInitializer::Rewarded_Revive, reviveIndex);
    } else if (tripleWatched && !tripleRewardedThisSession && game.info_OfferTriple->IsActive()) {
        tripleRewardedThisSession = true;
        game.GameOverTriple();
        ads.Load(AdsInitializer::Rewarded_Triple, tripleIndex);
    } else if (freeGiftWatched && FreeGift::Instance()->IsOfferOpen()) {
        FreeGift::Instance()->TripleGift();
    } else if (popupGiftWatched && PopupGift::Instance()->IsOfferOpen()) {
        PopupGift::Instance()->MultiplyPopupGift();
    } else if (withoutEnemiesWatched && game.withoutEnemiesScreen->IsActive()) {
        game.withoutEnemies = true;
        game.ShowHideWithoutEnemies(false);
    }
}

void Rewarded::RecoverFromDisplayFailure() {
    // The unit that could not be displayed is left for the next in the list; the offers below have
    // no index and request theirs again.
    if (tripleWatched) JumpNextTripleID();
    if (reviveWatched) JumpNextReviveID();
    if (freeGiftWatched) ads.Load(AdsInitializer::Rewarded_FreeGift);
    if (popupGiftWatched) LoadPopupUnits();
    if (withoutEnemiesWatched) ads.Load(AdsInitializer::Rewarded_WithoutEnemies);
}

}  // namespace game
