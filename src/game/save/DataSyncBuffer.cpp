/*
 * Stops the clock and blocks input while the overlay is up, and restores both when it comes down.
 * `synchronizing` guards the switch, and `timescale_BeforeBuffer` keeps the scale to return to.
 */
#include "game/save/DataSyncBuffer.h"

#include <spdlog/spdlog.h>

#include "engine/core/Clock.h"
#include "engine/input/InputModule.h"
#include "game/save/CloudSaveSystem.h"

namespace game {
namespace {

constexpr float spinnerDegreesPerSecond = -350;

}  // namespace

void DataSyncBuffer::OnCreate() {
    SingleInstance::OnCreate();
    synchronizing = false;
}

void DataSyncBuffer::OnStart() {
    if (!uiCanvasGroup || !eventSystem) {
        throw std::logic_error("DataSyncBuffer: CanvasGroup/EventSystem Unassigned!");
    }
    if (!bufferCanvas) throw std::logic_error("DataSyncBuffer: bufferCanvas Unassigned!");
}

void DataSyncBuffer::OnFrame() {
    if (!bufferCanvas->IsActiveSelf()) return;
    float& rotation = rotatingBuffer->transform.rotation;
    // Uses unscaled time because the time scale is 0 while the overlay is up. `fmod` keeps the
    // angle small: after 0.1 seconds, -350 becomes -385 and wraps to -25.
    rotation = std::fmod(rotation + spinnerDegreesPerSecond * GetClock().UnscaledDelta(), 360.0F);
}

void DataSyncBuffer::SetSynchronizationState(bool isSynchronizing) {
    if (!uiCanvasGroup || !eventSystem) {
        spdlog::error("DataSyncBuffer: The canvas group or the event system is missing.");
    }
    // A second raise would otherwise remember the stopped clock's 0 as the scale to return to.
    if (isSynchronizing == synchronizing) return;
    if (isSynchronizing) return Raise();
    // A refused request is not remembered, so whoever ends the transaction must clear the flag
    // first and then ask again.
    if (!CloudSaveSystem::inTransaction) Lower();
}

// While the overlay is up the clock stays at 0 and `Lower` applies the new scale, so a game paused
// during a save is still paused after it.
void DataSyncBuffer::SetTimeScale(float timeScale) {
    (synchronizing ? timescale_BeforeBuffer : GetClock().timeScale) = timeScale;
}

void DataSyncBuffer::Raise() {
    synchronizing = true;
    spdlog::info("Synchronization Active. Previous time scale : {0}", GetClock().timeScale);
    timescale_BeforeBuffer = std::exchange(GetClock().timeScale, 0.0F);
    bufferCanvas->SetActive(true);
    SetInputState(false);
}

void DataSyncBuffer::Lower() {
    spdlog::info("Synchronization Done. Returning to time scale : {0}", timescale_BeforeBuffer);
    GetClock().timeScale = std::exchange(timescale_BeforeBuffer, overlayIsDown);
    bufferCanvas->SetActive(false);
    SetInputState(true);
    synchronizing = false;
}

void DataSyncBuffer::SetInputState(bool isInteractable) {
    if (uiCanvasGroup) uiCanvasGroup->interactable = uiCanvasGroup->blocksRaycasts = isInteractable;
    if (!eventSystem) return;
    if (const auto module = eventSystem->Object().Get<engine::InputModule>()) {
        module->SetEnabled(isInteractable);
    }
}

}  // namespace game
