/*
 * Opens a gift popup after a number of calls and lets advertisements multiply the gift stage by
 * stage. TryOpenPopupGift starts at stage 0 and MultiplyPopupGift moves one stage up; both call
 * SetGiftValues before RefreshPopupGift, which shows the values just set. When no multiplier or
 * advertisement is left, ShowFinalState turns the offer into a plain claim. ClaimGift saves the
 * value reached so far.
 */
#include "game/gifts/PopupGift.h"

#include "engine/core/Clock.h"
#include "game/PlainText.h"
#include "game/Saturating.h"
#include "game/ads/Rewarded.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/TextManager.h"

namespace game {
namespace {

constexpr float countUpSeconds = 1;
constexpr float secondsBeforeClaimButton = 2;

std::string ShareOf(int value, float share) {
    return std::to_string(SaturatingRound(share * static_cast<float>(value)));
}

}  // namespace

void PopupGift::OnStart() {
    // Must be taken before ShowFinalState moves the two objects; TryOpenPopupGift puts them back
    // from here.
    defaultClaimButtonPos = Vec2(button_Claim->transform.position);
    defualtPreRewardedOfferPos = Vec2(preRewardedOffer->Object().transform.position);
}

void PopupGift::TryOpenPopupGift() {
    giftStage = 0;
    // From a count of 3 the calls leave 2, 1 and 0, so the third one can open the popup.
    if (--gamesTillPopupGift > 0) return;
    if (!Rewarded::Instance()->CheckIfPopGiftReady(0)) return;  // It stays due for the next return.
    gamesTillPopupGift = gamesBetweenPopups;

    button_Claim->transform.position = Vec3(defaultClaimButtonPos, 0);
    rewardedOffer->Object().SetActive(true);
    preRewardedOffer->Object().transform.position = Vec3(defualtPreRewardedOfferPos, 0);
    SetGiftValues();
    ShowHidePopupGift(true);
    RefreshPopupGift();
}

void PopupGift::MultiplyPopupGift() {
    ++giftStage;
    SetGiftValues();
    RefreshPopupGift();
}

void PopupGift::ClaimGift() {
    if (!popupScreen->IsActiveSelf()) return;
    StartTask(CloudSaveSystem::Instance()->SafeModify({{"TotalCurrency", giftValue}}));
    ShowHidePopupGift(false);
    TextManager::Instance()->RefreshMenu();
}

bool PopupGift::StageHasMultiplier() const {
    // The second test keeps SetGiftValues from indexing past the end of a shorter multiplier list.
    return giftStage < finalStage && giftStage < std::ssize(PopupGiftMultipliers);
}

void PopupGift::SetGiftValues() {
    // With height level 100 and multipliers 2 and 3, stage 0 holds 50 and offers 100, and stage 1
    // holds 100 and offers 300. Without a multiplier both values are equal.
    giftValue = giftStage == 0 ? CloudSaveSystem::Record().HeightLevel / 2 : multipliedGiftValue;
    multipliedGiftValue =
        SaturatingMultiply(giftValue, StageHasMultiplier() ? PopupGiftMultipliers[giftStage] : 1);
}

void PopupGift::RefreshPopupGift() {
    // Tasks of the stage before must end first, or an old count would write over the new texts and
    // an old delay could show the claim button early.
    claimDelay.Stop();
    countUp.Stop();
    claimDelay = StartTask(DelayedClaimButton());
    countUp = StartTask(CountGiftValuesText());
    info_GiftOffer->SetText("Multiply your reward\n by watching an AD");
    info_ClaimButtonText->SetText("No Thanks");

    const bool canMultiply = Rewarded::Instance()->CheckIfPopGiftReady(giftStage) && StageHasMultiplier();
    button_Multiply->SetActive(canMultiply);
    if (!canMultiply) ShowFinalState();
}

void PopupGift::ShowFinalState() {
    info_GiftOffer->SetText("Collect Your Gift!");
    info_ClaimButtonText->SetText("Claim");
    button_Claim->SetActive(true);
    button_Claim->transform.position = Vec3(0, defaultClaimButtonPos.y, 0);
    rewardedOffer->Object().SetActive(false);
    preRewardedOffer->Object().transform.position = Vec3(0, defualtPreRewardedOfferPos.y, 0);
}

Task PopupGift::CountGiftValuesText() {
    for (float elapsed = 0; elapsed < countUpSeconds;) {
        elapsed += GetClock().Delta();
        // Capped because the last frame can run past the end; half-way through, a gift of 200
        // reads 100.
        const float share = std::min(elapsed / countUpSeconds, 1.0F);
        preRewardedOffer->SetText(ShareOf(giftValue, share));
        rewardedOffer->SetText(ShareOf(multipliedGiftValue, share));
        co_await NextFrame();
    }
    // Written from the integers, since the count goes through float, which cannot hold every large
    // value exactly.
    preRewardedOffer->SetText(GroupDigits(giftValue));
    rewardedOffer->SetText(GroupDigits(multipliedGiftValue));
}

Task PopupGift::DelayedClaimButton() {
    button_Claim->SetActive(false);
    co_await Seconds(secondsBeforeClaimButton);
    button_Claim->SetActive(true);
}

}  // namespace game
