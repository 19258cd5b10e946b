#pragma once

#include <optional>
#include <string>

#include "support/GameHarness.h"

// What a player can tell by looking at the game.
namespace autoplay {

/// The name of the frontmost screen, the banner aside.
std::string FrontScreen(support::GameHarness& game);

/// The first text on a shown object that begins so.
std::optional<std::string> TextStarting(support::GameHarness& game, std::string_view object,
                                        std::string_view start);

/// The first text on or below an object that is a number, with or without a coin before it. Throws if none
/// is.
std::int64_t NumberOn(engine::SceneObject& object);

}  // namespace autoplay
