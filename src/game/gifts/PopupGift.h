#pragma once

#include <vector>

#include "engine/drawing/Text.h"
#include "game/SingleInstance.h"

namespace game {

/// The gift that pops up at every third return to the menu. The player can claim it at any stage, or multiply
/// it up to three times by watching an advertisement.
class PopupGift : public SingleInstance<PopupGift> {
public:
    static constexpr int finalStage = 3;

    Ref<SceneObject> popupScreen, button_Multiply, button_Claim;
    Ref<engine::Text> info_GiftOffer, info_ClaimButtonText;
    /// What a claim grants now, and what the advertisement would make of it.
    Ref<engine::Text> preRewardedOffer, rewardedOffer;
    std::vector<int> PopupGiftMultipliers{0, 0, 0};
    /// How often the open popup has been multiplied.
    int giftStage = 0;

    void TryOpenPopupGift();
    /// Whether the popup offers to multiply the gift now.
    bool IsOfferOpen() const { return popupScreen->IsActive() && button_Multiply->IsActiveSelf(); }
    void MultiplyPopupGift();
    /// Pays the current value and closes the popup. A closed popup pays nothing.
    void ClaimGift();
    void ShowHidePopupGift(bool status) { popupScreen->SetActive(status); }
    void SetGiftValues();

    void OnStart() override;

private:
    static constexpr int gamesBetweenPopups = 3;

    bool StageHasMultiplier() const;
    void RefreshPopupGift();
    void ShowFinalState();
    Task CountGiftValuesText();
    Task DelayedClaimButton();

    Vec2 defaultClaimButtonPos{0};
    Vec2 defualtPreRewardedOfferPos{0};
    int gamesTillPopupGift = gamesBetweenPopups;
    int giftValue = 0;
    int multipliedGiftValue = 0;
    TaskHandle countUp;
    TaskHandle claimDelay;
};

}  // namespace game
