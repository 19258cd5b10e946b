/*
 * Adds up a run's coins, passes them to the cloud record as changes to its fields, and sells
 * upgrades. A purchase computes its price from the record's level, must pass AcceptPurchase, and
 * then pays and raises the level in one SafeModify call. The upgradeInProgress flag is held from
 * acceptance until that call's callback.
 */
#include "game/play/PointSystem.h"

#include <spdlog/spdlog.h>

#include "game/Saturating.h"
#include "game/save/CloudSaveSystem.h"
#include "game/screens/GameManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

struct Upgrade {
    const char* key;
    /// The highest level at which it still costs `firstCost`.
    int baseLevel;
    int levelsBought;
};

constexpr Upgrade smashUpgrade{"SmashLevel", 5, 1};
constexpr Upgrade heightUpgrade{"HeightLevel", 50, 10};
constexpr int firstCost = 100;
constexpr float costGrowth = 1.17F;

/// In single precision on purpose: doubles would give other prices.
int CostAt(const Upgrade& upgrade, int level) {
    int cost = firstCost;
    // The price grows by 17 percent, rounded up, for each purchase above the base level. Height
    // level 70 takes two steps, 100 to 117 to 137; level 50 or lower costs 100. Growth ends once
    // the cost reaches mostCoins, which also keeps the loop short at huge levels.
    for (int step = upgrade.baseLevel; step < level && cost < mostCoins; step += upgrade.levelsBought) {
        cost = SaturatingCast(std::ceil(static_cast<float>(cost) * costGrowth));
    }
    return cost;
}

}  // namespace

void PointSystem::Item_Collected_Calculate_During_Points(int collected_Item_Value) {
    ProtectedDuringCurrency = SaturatingAdd(ProtectedDuringCurrency, collected_Item_Value);
}

void PointSystem::GameOverSaveDuringCoins() {
    spdlog::info("Game Over Save During Coins called");
    StartTask(CloudSaveSystem::Instance()->SafeModify({{"TotalCurrency", ProtectedDuringCurrency}}));
}

void PointSystem::TripleAndSaveDuringCoins() {
    spdlog::info("Triple And Save During Coins called");
    StartTask(CloudSaveSystem::Instance()->SafeModify(
        {{"RvCount", 1}, {"TotalCurrency", SaturatingMultiply(ProtectedDuringCurrency, 2)}}));
    // This must follow the call above, which needs the untripled amount. After a run of 40 coins
    // the game over banked 40 and the call adds 80, so the 120 set here matches the total.
    ProtectedDuringCurrency = SaturatingMultiply(ProtectedDuringCurrency, 3);
}

PointSystem::UpgradeCosts PointSystem::CalculatedUpgradeCosts() {
    const CloudSaveData& record = CloudSaveSystem::Record();
    return {CostAt(smashUpgrade, record.SmashLevel), CostAt(heightUpgrade, record.HeightLevel)};
}

void PointSystem::BuySmashUpgrade() {
    const int cost = CalculatedUpgradeCosts().smash;
    if (!AcceptPurchase(cost)) return;
    Pay(cost, {smashUpgrade.key, smashUpgrade.levelsBought});
}

void PointSystem::BuyHeightUpgrade() {
    const int cost = CalculatedUpgradeCosts().height;
    if (!AcceptPurchase(cost)) return;
    spdlog::info("SAFE MODIFY CALLED");
    Pay(cost, {heightUpgrade.key, heightUpgrade.levelsBought});
}

bool PointSystem::AcceptPurchase(int cost) {
    if (upgradeInProgress) return false;  // The record's balance is about to change.
    // The flag doubles as the answer: a sufficient balance locks out further purchases, and a
    // short one leaves the flag clear so that the player can try again.
    upgradeInProgress = CloudSaveSystem::Record().TotalCurrency >= cost;
    if (!upgradeInProgress) GameManager::Instance()->NoGoldPannel();
    return upgradeInProgress;
}

void PointSystem::Pay(int cost, const Modification& upgrade) {
    // Cost and level travel in the same call, so the coins and the upgrade they buy are requested
    // together.
    StartTask(CloudSaveSystem::Instance()->SafeModify({{"TotalCurrency", -cost}, upgrade},
                                                      [] { Instance()->upgradeInProgress = false; }));
    const AudioManager& audio = *AudioManager::Instance();
    audio.happyGnome->PlayOnce(audio.upgradeClip);
}

}  // namespace game
