#pragma once

#include "game/EngineNames.h"

namespace game {

/// Marks the object on which the player is signed in. `SystemMaster` does the work.
class AnonymousLogin : public Component {};

}  // namespace game
