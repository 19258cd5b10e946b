#pragma once

#include "autoplay/Habits.h"
#include "autoplay/Ledger.h"
#include "autoplay/Watchdog.h"
#include "support/GameHarness.h"

namespace autoplay {

/// Plays by the pointer and keeps a ledger of what it read. It looks at the screen afresh before every move
/// and books only what it saw happen, since a bad connection can raise the overlay between any two frames.
class Player {
public:
    Player(support::GameHarness& game, Watchdog& watchdog, std::uint32_t seed)
        : game(game), watchdog(watchdog), habits(seed) {}

    /// Launches the game, and opens the ledger with the menu's balance.
    void Begin();
    /// From the menu to the menu. Throws at a dead end, and when the menu's balance is not the ledger's.
    void PlayOneRun();
    const Ledger& GetLedger() const { return ledger; }

private:
    /// True when the move was a tap on a button.
    bool Move();
    void Fly();
    /// True once the button has been pressable for long enough to read the screen, with nothing in between.
    bool Consider(const std::string& screen, const std::string& button);
    void Tap(const std::string& screen, const std::string& button);
    /// For a button that closes a screen whose coins are the player's. False when the tap did not land.
    bool Collect(const std::string& screen, const std::string& button);
    void Buy(const std::string& button);
    void ClaimFreeGift();
    void WaitOutGiftCountdown();
    void WaitForSaves();
    std::int64_t MenuBalance();

    support::GameHarness& game;
    Watchdog& watchdog;
    Habits habits;
    Ledger ledger;
    int runsFinished = 0;
    bool pausedThisRun = false;
};

}  // namespace autoplay
