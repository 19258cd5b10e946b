#pragma once

#include "game/ads/AdsInitializer.h"
#include "game/play/PointSystem.h"
#include "game/play/Tags.h"
#include "game/screens/GameManager.h"
#include "support/GameTest.h"

namespace game {

/// The ways to the five offers, and through an advertisement. No interstitial comes unless a test asks for
/// it.
class AdsTest : public support::GameTest {
protected:
    AdsTest() {
        content["TotalCurrency"] = 0;
        content["HeightLevel"] = 100;
        content["InterFreq"] = 1000;
        content["PopupGiftMultipliers"] = {2, 3, 5};
        content["TimeBetweenFreeGifts"] = 600;
    }

    void AwaitButton(const std::string& name) {
        Game().RunUntil(name, [&] { return Game().CanPress(name); });
    }

    /// From the menu, through a level that holds nothing but one obstacle in the gnome's way.
    void CrashWith(int coins) {
        StartFalling();
        SceneObject& obstacle = *Game().World().FindAllWithTag(tags::normalItem).at(0);
        for (const auto& other : obstacle.Parent()->Children()) {
            if (other.get() != &obstacle && other->tag.starts_with("Item_")) other->Destroy();
        }
        obstacle.tag = tags::obstacle;
        obstacle.SetPosition(Gnome().Object().Position() - Vec3(0, 2, 0));
        PointSystem::Instance()->ProtectedDuringCurrency = coins;
        Game().RunUntil("the crash", [&] { return !Game().IsShown("gamePlayUI"); });
    }

    /// From the menu to the game-over screen, without the flight.
    void EndRunWith(int coins) {
        StartRun();
        PointSystem::Instance()->ProtectedDuringCurrency = coins;
        GameManager::Instance()->GameOver();
        FinishSaving();
    }

    void PlayEmptyRuns(int count) {
        for (int run = 0; run < count; ++run) {
            EndRunWith(0);
            Game().Press("BackToMenu");
        }
    }

    void OpenDueGift() {
        Game().SkipServiceTime(std::chrono::seconds(content["TimeBetweenFreeGifts"]));
        Game().Press("OpenFreeGift");
        AwaitButton("ClaimFreeGift");
    }

    /// Ends with the frame in which the game wakes.
    void Watch(const std::string& button) {
        Game().Press(button);
        Game().Press("CollectReward");
        Game().Step();
    }

    void WatchAndCloseEarly(const std::string& button) {
        Game().Press(button);
        Game().RunFor(4.5F);
        Game().Press("CloseAd");
        Game().Step();
    }

    /// The stored balance, once everything that is under way has been paid.
    int Balance() {
        Game().RunFor(2);
        FinishSaving();
        return Stored("TotalCurrency");
    }
};

}  // namespace game
