#include "autoplay/Player.h"

#include <cstdio>

#include "autoplay/Pilot.h"
#include "autoplay/Sight.h"
#include "game/play/PlayerEngine.h"

namespace autoplay {
namespace {

using State = game::PlayerEngine::PlayerState;

constexpr auto menu = "mainMenuScreen";
constexpr auto overlay = "bufferCanvas";
constexpr auto giftScreen = "freeGiftScreen";

/// Longer than any number takes to count up.
constexpr float readingSeconds = 1.3F;
/// Longer than any button takes to appear.
constexpr float secondsToWaitForButton = 7;
constexpr float secondsBeforeRelaunch = 20;
/// A claim waits its turn at the time service before anything shows.
constexpr float secondsForClaim = 3;
/// More than this in one run, and the screens lead in a circle.
constexpr int mostTapsPerRun = 2000;
constexpr float pauseHeight = 55;

}  // namespace

void Player::Begin() {
    // A start-up that failed part of the way stays on its screen, which says to start the game again.
    do {
        game.Launch();
        const engine::Clock& clock = game.World().clock;
        while (!game.IsShown(menu) && clock.UnscaledTime() < secondsBeforeRelaunch) game.Step();
    } while (!game.IsShown(menu));
    ledger.startBalance = MenuBalance();
    watchdog.NoteProgress();
}

void Player::PlayOneRun() {
    const int goal = runsFinished + 1;
    pausedThisRun = false;
    for (int taps = 0; runsFinished < goal || FrontScreen(game) != menu; taps += Move()) {
        if (taps > mostTapsPerRun) throw std::runtime_error("no way leads on from " + FrontScreen(game));
    }
}

bool Player::Move() {
    const std::string screen = FrontScreen(game);
    if (screen == "gamePlayUI") {
        Fly();
        return false;
    }
    game.Step();
    const std::optional<std::string> button = habits.Choose(screen);
    if (!button || !Consider(screen, *button)) return false;
    watchdog.NoteProgress();
    Tap(screen, *button);
    return true;
}

void Player::Fly() {
    const engine::Ref<game::PlayerEngine> gnome = game::PlayerEngine::Instance();
    if (gnome->currentState == State::OnSlingshot) {
        if (Consider("gamePlayUI", "Pause")) PullSlingshot(game);
        return;
    }
    if (gnome->currentState != State::Falling) return game.Step();

    const float height = gnome->Object().Position().y;
    if (runsFinished % 3 == 0 && height < pauseHeight && !std::exchange(pausedThisRun, true)) {
        return game.Press("Pause");
    }
    Steer(game, /*reckless=*/runsFinished % 2 == 1);
    if (gnome && gnome->Object().Position().y < height) watchdog.NoteProgress();
}

bool Player::Consider(const std::string& screen, const std::string& button) {
    constexpr float glance = support::GameHarness::frameSeconds;
    float read = 0;
    for (float waited = 0; read > 0 || waited < secondsToWaitForButton; waited += glance) {
        game.Step();
        if (FrontScreen(game) != screen) return false;
        read = game.CanPress(button) ? read + glance : 0;
        if (read >= readingSeconds) return true;
    }
    if (screen == giftScreen) WaitOutGiftCountdown();
    return false;
}

void Player::Tap(const std::string& screen, const std::string& button) {
    if (screen == menu) ledger.Verify(MenuBalance(), "the menu");

    if (button == "BackToMenu" || button == "DeclineTriple") {
        if (Collect(screen, button)) ++runsFinished;
    } else if (button == "ClaimPopup") {
        Collect(screen, button);
    } else if (button == "ClaimFreeGift") {
        ClaimFreeGift();
    } else if (button.starts_with("Buy")) {
        Buy(button);
    } else {
        game.Press(button);
    }
}

bool Player::Collect(const std::string& screen, const std::string& button) {
    const std::int64_t coins = NumberOn(*game.Find(screen));
    game.Press(button);
    if (game.IsShown(screen)) return false;
    ledger.earned += coins;
    return true;
}

void Player::Buy(const std::string& button) {
    engine::SceneObject& card = *game.Find(button)->Parent();
    const std::int64_t price = NumberOn(*game.Find(button));
    const std::int64_t level = NumberOn(card);
    game.Press(button);
    WaitForSaves();
    if (NumberOn(card) != level) ledger.spent += price;
}

void Player::ClaimFreeGift() {
    const std::int64_t coins = NumberOn(*game.Find(giftScreen));
    game.Press("ClaimFreeGift");
    game.RunFor(secondsForClaim);
    WaitForSaves();
    if (MenuBalance() != ledger.Balance()) {
        ledger.earned += coins;
        return;
    }
    // A claim that cannot reach the time service pays nothing, but then the gift must still be on offer.
    while (coins > 0 && !game.IsShown("dot")) game.Step();
}

void Player::WaitOutGiftCountdown() {
    const std::string countdown = TextStarting(game, giftScreen, "GIFT IN").value_or("");
    int hours = 0, minutes = 0, seconds = 0;
    if (std::sscanf(countdown.c_str(), "GIFT IN %d:%d:%d", &hours, &minutes, &seconds) != 3) return;
    // Only the embedded backend's clock can be put forward. A server's gifts come when they come.
    game.SkipServiceTime(std::chrono::hours(hours) + std::chrono::minutes(minutes) +
                         std::chrono::seconds(seconds));
}

void Player::WaitForSaves() {
    while (game.IsShown(overlay)) game.Step();
}

std::int64_t Player::MenuBalance() {
    return NumberOn(*game.Find(menu));
}

}  // namespace autoplay
