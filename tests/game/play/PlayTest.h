#pragma once

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "game/play/LevelManager.h"
#include "game/play/PointSystem.h"
#include "game/screens/GameManager.h"
#include "support/GameTest.h"

namespace support {

/// For tests that decide for themselves what the gnome meets. No offer or interstitial comes between, unless
/// the test asks for it with `Advertise`.
class PlayTest : public GameTest {
protected:
    using Action = engine::Pointer::Action;
    /// Indices into `LevelManager::Items`.
    enum Item { Thorns, Flowerpot, Pumpkin, Golden, Bee };

    PlayTest() {
        for (const char* list : {"Inter", "Rewarded_Revive", "Rewarded_Triple", "Rewarded_WithoutEnemies",
                                 "Rewarded_PopupOne"}) {
            content[list] = services::Value::array({"never-filled"});
        }
    }

    void Advertise(const std::string& list) { content[list] = services::Value::array({"house-" + list}); }

    static void EmptyTheColumn() {
        for (const auto& child : Level().Object().Children()) child->Destroy();
    }

    /// From the menu to the top of an empty column.
    void StartEmptyFall() {
        StartFalling();
        EmptyTheColumn();
    }

    engine::Ref<engine::SceneObject> Place(Item item, engine::Vec3 position) {
        return Game().World().Instantiate(Level().Items.at(item), position, 0, &Level().Object());
    }

    /// Puts an item in the gnome's way, and runs to the end of the frame in which they meet.
    void Hit(Item item) {
        const auto placed = Place(item, GnomePosition() - engine::Vec3(0, 0.5F, 0));
        Game().RunUntil(
            "the hit", [&] { return !placed; }, 1);
    }

    /// From the menu to the game over, with the given item smashed on the way.
    void PlayRunSmashing(Item item) {
        StartEmptyFall();
        Hit(item);
        Hit(Thorns);
    }

    void WaitFor(const std::string& name) {
        Game().RunUntil(name, [&] { return Game().IsShown(name); });
    }

    void WaitFor(PlayerState state) {
        Game().RunUntil("the gnome's next state", [&] { return Gnome().currentState == state; });
    }

    /// Real seconds until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Game().World().clock.UnscaledTime();
        Game().RunUntil("the timed event", condition);
        return Game().World().clock.UnscaledTime() - start;
    }

    /// Taps within the coming frame, whatever may cover the button by then.
    void QueueTap(const char* buttonName) {
        const engine::Vec2 middle =
            engine::screen::FromCanvas(engine::Vec2(Game().Find(buttonName)->Position()));
        Game().Point(Action::Press, middle);
        Game().Point(Action::Release, middle);
    }

    /// Runs until the overlay has followed.
    void SetOnline(bool online) {
        Game().Network().faultFor = [online](const http::Request&) {
            return online ? Fault::None : Fault::LoseRequest;
        };
        Game().RunUntil("the overlay", [&] { return game::DataSyncBuffer::synchronizing != online; });
    }

    float TimeScale() { return Game().World().clock.timeScale; }
    engine::Vec3 CameraPosition() { return Game().World().camera->Object().Position(); }
    static engine::Vec3& GnomePosition() { return Gnome().Object().transform.position; }
    static game::LevelManager& Level() { return *game::LevelManager::Instance(); }
    static game::GameManager& Manager() { return *game::GameManager::Instance(); }
    static game::PointSystem& Points() { return *game::PointSystem::Instance(); }
};

}  // namespace support
