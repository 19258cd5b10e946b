/*
 * Turns the saved record, the upgrade costs and the state of the run into text. Each refresh reads
 * the values afresh, so callers must change them first. The game over's coins are the exception in
 * manner: a task counts up to them over several frames.
 */
#include "game/screens/TextManager.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "game/Saturating.h"
#include "game/play/PlayerEngine.h"
#include "game/play/PointSystem.h"
#include "game/save/CloudSaveSystem.h"

namespace game {
namespace {

constexpr float countUpSeconds = 0.6F;

std::string CoinAmount(int coins) {
    return fmt::format("<sprite name=\"Coin\"> {0}", coins);
}

}  // namespace

void TextManager::RefreshMenu() {
    const CloudSaveData& record = CloudSaveSystem::Record();
    const PointSystem::UpgradeCosts costs = PointSystem::CalculatedUpgradeCosts();
    totalCurrency->SetText(CoinAmount(record.TotalCurrency));
    smashLevel->SetText(std::to_string(record.SmashLevel));
    smashCost->SetText(CoinAmount(costs.smash));
    heightLevel->SetText(std::to_string(record.HeightLevel));
    heightCost->SetText(CoinAmount(costs.height));
}

void TextManager::RefreshGameplay() {
    // There may be no gnome, in which case the old number of smashes stays.
    if (const Ref<PlayerEngine>& gnome = PlayerEngine::Instance()) {
        remainingSmashes->SetText(std::to_string(gnome->remainingSmashes));
    }
    duringEarned->SetText(std::to_string(PointSystem::Instance()->ProtectedDuringCurrency));
}

void TextManager::RefreshDuringHeightUI(float currentY) {
    // NaN and infinity show as 0. Other heights are kept between 0 and HeightLevel: with a level
    // of 10, 12.7 shows 10 and -3 shows 0.
    const int height = std::isfinite(currentY) ? SaturatingCast(currentY) : 0;
    duringHeight->SetText(
        std::to_string(std::max(0, std::min(height, CloudSaveSystem::Record().HeightLevel))));
}

void TextManager::RefreshGameOver() {
    StartTask(CountUp(gameoverEarnedCoins, PointSystem::Instance()->ProtectedDuringCurrency));
}

Task TextManager::CountUp(Ref<engine::Text> text, int target) {
    for (float elapsed = 0; elapsed < countUpSeconds;) {
        // Rounding up lets small sums move early: for a target of 10, 0.2 of the 0.6 seconds shows
        // 4.
        text->SetText(std::to_string(
            SaturatingCast(std::ceil(static_cast<float>(target) * (elapsed / countUpSeconds)))));
        elapsed += GetClock().UnscaledDelta();
        co_await NextFrame();
    }
    // The loop ends without showing the full sum, so the exact target is written last.
    text->SetText(std::to_string(target));
}

}  // namespace game
