#pragma once

#include "game/SingleInstance.h"
#include "game/save/Modification.h"

namespace game {

/// Counts the coins of a run, banks them, and sells the two upgrades.
class PointSystem : public SingleInstance<PointSystem> {
public:
    struct UpgradeCosts {
        int smash;
        int height;
    };

    /// The coins of the current run.
    int ProtectedDuringCurrency = 0;
    /// From an accepted purchase to the end of its own transaction, however long that waits behind others.
    bool upgradeInProgress = false;

    void Item_Collected_Calculate_During_Points(int collected_Item_Value);
    void GameOverSaveDuringCoins();
    /// The game over has banked the run's coins once, so this banks them twice more.
    void TripleAndSaveDuringCoins();

    static UpgradeCosts CalculatedUpgradeCosts();
    void BuySmashUpgrade();
    void BuyHeightUpgrade();

private:
    /// True when the purchase may go ahead. A short balance opens the not-enough-gold panel.
    bool AcceptPurchase(int cost);
    void Pay(int cost, const Modification& upgrade);
};

}  // namespace game
