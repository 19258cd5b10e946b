#pragma once

#include "game/EngineNames.h"

namespace game {

/// Removes a floating score number once its time is up. Its template moves and fades it.
class FloatingTextEngine : public Component {
public:
    static constexpr float lifetimeSeconds = 2;

    Task FadeColor() {
        co_await Seconds(lifetimeSeconds);
        Object().Destroy();
    }

    void OnStart() override { StartTask(FadeColor()); }
};

}  // namespace game
