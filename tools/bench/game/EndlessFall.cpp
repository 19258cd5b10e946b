/*
 * Plays the game through its harness so that there is a fall to measure at nearly any time. The
 * constructor gets from launch to the first fall. After that PrepareFrame is to be called before
 * each step, as it steers and starts the next run.
 */
#include "bench/game/EndlessFall.h"

#include <fstream>

#include "engine/drawing/Screen.h"
#include "game/play/PlayerEngine.h"

namespace bench {
namespace {

using Action = engine::Pointer::Action;

const engine::Vec2 restingPointer = engine::screen::FromCanvas({0, 600});
constexpr float weavePixels = 280;

/// The banner stays, since it is drawn in every frame of a fall. The offers between runs go.
std::filesystem::path WriteContent(const platform::Assets& assets, const std::filesystem::path& folder,
                                   int heightLevel) {
    auto content = nlohmann::json::parse(std::ifstream(assets.Content()));
    content["HeightLevel"] = heightLevel;
    content["SmashLevel"] = 1000;
    for (const char* offer :
         {"Inter", "Rewarded_Revive", "Rewarded_Triple", "Rewarded_PopupOne", "Rewarded_WithoutEnemies"}) {
        content[offer] = nlohmann::json::array();
    }
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed on.
    std::ofstream(folder / "content.json") << content;
    return folder / "content.json";
}

bool IsFalling() {
    const auto& gnome = game::PlayerEngine::Instance();
    return gnome && gnome->currentState == game::PlayerEngine::PlayerState::Falling;
}

}  // namespace

// The directory is declared before the game, so it exists when the content is written into it and
// outlives the game.
EndlessFall::EndlessFall(const platform::Assets& assets, int heightLevel)
    : game({.dataDirectory = directory.Path(),
            .contentFile = WriteContent(assets, directory.Path(), heightLevel)}) {
    game.Launch();
    game.Press("Accept");
    game.RunFor(7);
    StartFalling();
}

void EndlessFall::PrepareFrame() {
    if (!IsFalling()) {
        // StartFalling left the pointer pressed, so it has to be let go before the menus are used.
        game.Point(Action::Release, restingPointer);
        game.Press("BackToMenu");
        StartFalling();
    }
    // Follows game time, not real time: a full swing takes pi seconds, about 3.14, and reaches 280
    // to either side.
    const auto weave = static_cast<float>(std::sin(2 * game.World().clock.Time()));
    game.Point(Action::Move, restingPointer + engine::Vec2(weave * weavePixels, 0));
}

void EndlessFall::StartFalling() {
    game.Press("Start");
    if (game.IsShown("firstInGameManual")) game.Press("CloseManual");
    game.PullSlingshot();
    game.RunUntil("the fall", IsFalling);
    game.Point(Action::Press, restingPointer);
}

}  // namespace bench
