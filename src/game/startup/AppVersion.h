#pragma once

#include "engine/core/Application.h"
#include "game/PlainText.h"

namespace game {

/// Throws unless the app's version text is a plain whole number.
inline int RunningAppVersion() {
    return ParseInt(engine::Application::Current().version);
}

}  // namespace game
