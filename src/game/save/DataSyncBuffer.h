#pragma once

#include <limits>

#include "engine/input/CanvasGroup.h"
#include "engine/input/EventSystem.h"
#include "game/SingleInstance.h"

namespace game {

/// The overlay that pauses the game and blocks input while a save runs or the network is lost.
class DataSyncBuffer : public SingleInstance<DataSyncBuffer> {
public:
    /// True exactly while the overlay is up.
    static inline bool synchronizing = false;

    Ref<SceneObject> bufferCanvas;
    Ref<SceneObject> rotatingBuffer;
    Ref<engine::CanvasGroup> uiCanvasGroup;
    Ref<engine::EventSystem> eventSystem;

    /// Raises or lowers the overlay. Lowering is refused while a transaction runs.
    void SetSynchronizationState(bool isSynchronizing);
    /// How the game pauses and resumes itself. While the overlay is up, this is the scale to return to.
    void SetTimeScale(float timeScale);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static constexpr float overlayIsDown = std::numeric_limits<float>::quiet_NaN();

    void Raise();
    void Lower();
    void SetInputState(bool isInteractable);

    float timescale_BeforeBuffer = overlayIsDown;
};

}  // namespace game
