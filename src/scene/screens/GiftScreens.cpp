/*
 * Builds the two gift screens and fills in the references through which FreeGift and PopupGift
 * reach their texts and buttons. Each screen has a plain claim that goes straight to its gift, and
 * a bigger offer that goes through Rewarded instead. Apart from hiding the free gift's two buttons
 * to begin with, nothing here decides what is shown when.
 */
#include "scene/looks/PopIn.h"
#include "scene/screens/Screens.h"

namespace scene {
namespace {

/// A number with its well and its coin, which all move and hide together with it.
engine::Text& AddGiftValue(SceneObject& dialog, float x) {
    SceneObject& value = dialog.AddChild("Value", {x, -190});
    // Added ahead of the text on the same object, and so drawn beneath it.
    auto& well = value.Add<engine::Image>(theme::inset.sprite, Vec2(330, 150));
    well.border = theme::inset.border;
    AddPicture(value, "coin", {0, 88}, Vec2(72));

    // A copy, so that the changes stay with this number. A fit of 280 in a well of 330 leaves 25
    // at each side.
    theme::TextStyle style = theme::title;
    style.color = theme::gold;
    style.fitWidth = 280;
    return value.Add<engine::Text>("", style);
}

}  // namespace

void AddFreeGiftScreen(SceneObject& canvas, const Managers& managers) {
    // This refers to the component itself, so the actions below may capture it by reference. The
    // managers parameter is copied into them instead.
    game::FreeGift& gift = managers.freeGift;
    SceneObject& screen = AddShadedScreen(canvas, "freeGiftScreen");
    gift.freeGiftScreen = screen;
    SceneObject& dialog = AddDialog(screen, "Free gift", 170, 920);
    AddShowpiece(dialog, "gift_box", {0, 135}, 380);
    gift.info_GiftOffer = AddLabel(dialog, "", {0, -130}, theme::heading, 740);
    gift.giftEarned = AddCoinWell(dialog, {0, -280});
    AddIconButton(dialog, "CloseFreeGift", theme::plainButton, "icon_close", {420, 300},
                  [&gift] { gift.CloseGiftPanel(); });

    // Beckon hands the button back, so the reference is to the button itself.
    gift.button_Multiply = Beckon(AddButton(
        screen, {"TripleFreeGift", theme::orangeButton, {0, -400}, {680, 160}, "icon_video", "Gift ×3"},
        [managers] { managers.rewarded.OnFreeGiftPressed(); }));
    gift.button_Claim = AddButton(
        screen,
        {.name = "ClaimFreeGift", .frame = theme::greenButton, .position = {0, -585}, .label = "Claim"},
        [&gift] { gift.CollectGift(); });
    gift.button_Claim->Add<PopIn>();
    // Hidden only after both references are set. Nothing here shows the buttons again; that can be
    // done through those references.
    gift.button_Multiply->SetActive(false);
    gift.button_Claim->SetActive(false);
}

void AddPopupGiftScreen(SceneObject& canvas, const Managers& managers) {
    game::PopupGift& gift = managers.popupGift;
    SceneObject& screen = AddShadedScreen(canvas, "popupScreen");
    gift.popupScreen = screen;
    SceneObject& dialog = AddDialog(screen, "Surprise!", 20, 1160, 980);
    AddShowpiece(dialog, "gift_box", {0, 290}, 330);
    gift.info_GiftOffer = AddLabel(dialog, "", {0, 35}, theme::heading, 820);

    // The two offers stand at equal distances from the middle, the plain one on the left and the
    // one for the bigger gift on the right.
    gift.preRewardedOffer = AddGiftValue(dialog, -228);
    gift.rewardedOffer = AddGiftValue(dialog, 228);
    // A child of the right-hand offer, so it hides together with it. Its offset of -228 cancels
    // the offer's 228 and puts the arrow in the middle of the dialog, between the two numbers.
    AddPicture(gift.rewardedOffer->Object(), "icon_arrow", {-228, 0}, Vec2(100));

    gift.button_Claim =
        AddButton(dialog, {"ClaimPopup", theme::greenButton, {-214, -400}, {400, 150}, "", "Claim"},
                  [&gift] { gift.ClaimGift(); });
    gift.button_Claim->Add<PopIn>();
    // The label is handed over as well as the button, so that the gift can change its wording.
    gift.info_ClaimButtonText = LabelOf(*gift.button_Claim);
    gift.button_Multiply = Beckon(AddButton(
        dialog, {"MultiplyPopup", theme::orangeButton, {214, -400}, {400, 150}, "icon_video", "More!"},
        [managers] { managers.rewarded.OnPopupPressed(); }));
}

}  // namespace scene
