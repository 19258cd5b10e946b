#pragma once

#include "game/SingleInstance.h"

namespace game {

/// Shows objects after a delay in real time. `StopAllTasks` cancels every pending one.
class ActionTimer : public SingleInstance<ActionTimer> {
public:
    /// A delay of 0 or less shows it inside the call.
    void ActivateButtonWithDelay(const Ref<SceneObject>& go, float delay) { StartTask(Activate(go, delay)); }

private:
    static Task Activate(Ref<SceneObject> go, float delay) {
        if (delay > 0) co_await RealSeconds(delay);
        go->SetActive(true);
    }
};

}  // namespace game
