/*
 * Picks the next button for a screen by weighing how often each has been chosen against its share.
 * The constructor sets the shares, and Choose adds a little seeded chance, takes the least worn
 * button and counts the turn.
 */
#include "autoplay/Habits.h"

#include <limits>

namespace autoplay {

Habits::Habits(std::uint32_t seed)
    : random(seed),
      choices{
          {"consentScreen", {{"Accept", 1}}},
          {"usPrivacyScreen", {{"Allow", 1}, {"Opt out", 1}}},
          {"mainMenuScreen",
           {{"Start", 4},
            {"BuySmash", 3},
            {"BuyHeight", 4},
            {"OpenFreeGift", 2},
            {"Settings", 2},
            {"Banner", 1}}},
          {"notEnoughGoldPannel", {{"CloseNoGold", 1}}},
          {"settingsScreen", {{"Back", 1}, {"Manual", 1}, {"Mute", 1}, {"Privacy", 1}, {"UsPrivacy", 1}}},
          {"manualSettings", {{"CloseManual", 1}}},
          {"freeGiftScreen", {{"ClaimFreeGift", 3}, {"TripleFreeGift", 3}, {"CloseFreeGift", 1}}},
          {"popupScreen", {{"MultiplyPopup", 3}, {"ClaimPopup", 1}}},
          {"withoutEnemiesScreen", {{"WithoutEnemies", 1}, {"DeclineWithoutEnemies", 1}}},
          {"firstInGameManual", {{"CloseManual", 1}}},
          {"inGameSettings", {{"Resume", 1}, {"Manual", 3}, {"Mute", 1}}},
          {"inGameManual", {{"CloseManual", 1}}},
          {"reviveScreen", {{"Revive", 1}, {"DeclineRevive", 1}}},
          {"gameOverScreen", {{"Triple", 1}, {"DeclineTriple", 1}, {"BackToMenu", 1}}},
          {"adScreen", {{"CollectReward", 6}, {"CloseAd", 2}, {"Poster", 1}}},
      } {}

std::optional<std::string> Habits::Choose(const std::string& screen) {
    const auto found = choices.find(screen);
    // Screens without an entry, such as gamePlayUI and bufferCanvas, end here. Those with one need
    // at least one button, because front() is taken next.
    if (found == choices.end()) return std::nullopt;

    Choice* favourite = &found->second.front();
    float leastWear = std::numeric_limits<float>::max();
    for (Choice& choice : found->second) {
        // The lowest wear wins. Start, with share 4 and 4 turns, scores from 1 to 1.375, while an
        // unused Banner with share 1 scores from 0 to 1.5, so either may come next.
        const float wear = (choice.turns + random.Range(0.0F, 1.5F)) / choice.share;
        if (wear >= leastWear) continue;
        leastWear = wear;
        favourite = &choice;
    }
    // The turn counts even if the button never shows, so a missing button soon gives way to the
    // others.
    ++favourite->turns;
    return favourite->button;
}

}  // namespace autoplay
