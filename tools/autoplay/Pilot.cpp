/*
 * Turns the aims of a run into pointer gestures. PullSlingshot and Steer work out where a drag
 * starts and ends, and Drag plays it through the harness frame by frame. Steer finds its target
 * with NextItemBelow on every call, so nothing is remembered between swipes.
 */
#include "autoplay/Pilot.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Screen.h"
#include "game/play/Tags.h"

namespace autoplay {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Action = engine::Pointer::Action;

/// A swipe of this many pixels moves the gnome by one unit.
constexpr float pixelsPerUnit = 150;
constexpr float swipeSeconds = 0.2F;
constexpr float pullSeconds = 1;
constexpr float berth = 1.8F;

void Drag(support::GameHarness& game, Vec2 from, Vec2 to, float seconds) {
    game.Point(Action::Press, from);
    // The press gets a frame of its own, so the game sees it before the pointer moves.
    game.Step();
    game.Point(Action::Move, to);
    game.RunFor(seconds);
    game.Point(Action::Release, to);
    game.Step();
}

const SceneObject* NextItemBelow(engine::World& world, float y) {
    const SceneObject* next = nullptr;
    for (const char* tag : {game::tags::normalItem, game::tags::rareItem, game::tags::obstacle}) {
        for (const SceneObject* item : world.FindAllWithTag(tag)) {
            // Of all items strictly below y, the highest is kept, whatever its tag. The result is
            // null when none is left, and Steer then heads for the middle.
            if (item->Position().y < y && (!next || item->Position().y > next->Position().y)) next = item;
        }
    }
    return next;
}

}  // namespace

void PullSlingshot(support::GameHarness& game) {
    const engine::Camera& camera = *game.World().camera;
    Drag(game, camera.WorldToScreen({0, -2}), camera.WorldToScreen({0, -4.8F}), pullSeconds);
}

void Steer(support::GameHarness& game, bool reckless) {
    const engine::Vec3 gnome = game.World().FindAllWithTag(game::tags::player).at(0)->Position();
    float goal = 0;
    if (const SceneObject* item = NextItemBelow(game.World(), gnome.y)) {
        goal = item->Position().x;
        // The gnome passes on the side towards the middle: an obstacle at x = 2 gives a goal of
        // 0.2, and one at -1 gives 0.8.
        if (item->tag == game::tags::obstacle && !reckless) goal -= std::copysign(berth, goal);
    }
    // High up, where no screen that ends the fall has a button to be pressed by accident.
    const Vec2 from = engine::screen::FromCanvas({0, 700});
    // The swipe covers the distance still to go: from x = -0.8 to a goal of 0.2 it is 150 pixels
    // to the right.
    Drag(game, from, from + Vec2((goal - gnome.x) * pixelsPerUnit, 0), swipeSeconds);
}

}  // namespace autoplay
