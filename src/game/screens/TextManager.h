#pragma once

#include "engine/drawing/Text.h"
#include "game/SingleInstance.h"

namespace game {

/// The one writer of the numbers on the menu, in a run and at the game over. Others change the value behind a
/// text and then ask for a refresh.
class TextManager : public SingleInstance<TextManager> {
public:
    Ref<engine::Text> totalCurrency, smashLevel, smashCost, heightLevel, heightCost;
    Ref<engine::Text> duringEarned, remainingSmashes, duringHeight;
    Ref<engine::Text> gameoverEarnedCoins;

    void RefreshMenu();
    void RefreshGameplay();
    void RefreshDuringHeightUI(float currentY);
    /// Counts up to the run's coins, in real time.
    void RefreshGameOver();

private:
    Task CountUp(Ref<engine::Text> text, int target);
};

}  // namespace game
