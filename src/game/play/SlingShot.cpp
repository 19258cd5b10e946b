/*
 * Turns a drag into the position of the pouch and draws both bands to it. The gnome reads
 * currentPos in its own frame handling and moves after the pouch; on release its height decides
 * between a launch and a return to rest. In both cases the bands go back to idle.
 */
#include "game/play/SlingShot.h"

#include "engine/core/World.h"
#include "engine/drawing/Camera.h"
#include "game/play/PlayerEngine.h"
#include "game/save/DataSyncBuffer.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {

/// How far in front of the camera the pointer is taken to be.
constexpr float pointerDepth = 10;
constexpr float lowestPouch = -5;
constexpr float highestPouch = 0;
constexpr float launchDepth = -3.5F;
constexpr float secondsUntilOff = 0.5F;

}  // namespace

void SlingShot::OnEnable() {
    const Ref<PlayerEngine>& gnome = PlayerEngine::Instance();
    player = gnome ? &gnome->Object() : nullptr;
    ResetLines();
}

void SlingShot::OnStart() {
    for (size_t band = 0; band < lineRenderer.size(); ++band) {
        lineRenderer[band]->points.resize(2);
        // The fork ends are set once here; later only point 1 moves, through SetLines.
        lineRenderer[band]->points[0] = LRPositions[band]->Position();
    }
}

void SlingShot::OnPointerUp() {
    if (!player) return;
    // The overlay stops new presses, but not the end of a pull that began before it.
    if (player->Position().y <= launchDepth && !DataSyncBuffer::synchronizing) {
        Launch();
    } else {
        // The gnome rests at y -2 and must be at -3.5 or lower to launch, so a pull that brought
        // it only to -3 ends here.
        player->SetPosition(PlayerEngine::restPosition);
    }
    ResetLines();
}

void SlingShot::Launch() {
    const AudioManager& audio = *AudioManager::Instance();
    audio.slingSound->PlayOnce(audio.slingSoundClip);
    PlayerEngine::Instance()->currentState = PlayerEngine::PlayerState::LaunchedUp;
    // The slingshot stays in view for half a second after the launch and then turns itself off.
    // LevelManager turns it on again for the next run.
    Invoke([this] { SetOffOnShoot(); }, secondsUntilOff);
}

void SlingShot::ResetLines() {
    currentPos = idlePos->Position();
    SetLines(Vec2(currentPos));
}

void SlingShot::SetLines(Vec2 position) {
    for (const auto& band : lineRenderer) band->points.at(1) = Vec3(position, 0);
}

void SlingShot::UpdatePosition() {
    const Vec3 pointer = GetWorld().camera->ScreenToWorld(Vec3(GetWorld().pointer.Position(), pointerDepth));
    const Vec3 centre = center->Position();
    currentPos = ClampBoundary(centre + engine::LimitLength(pointer - centre, maxLineLength));
    SetLines(Vec2(currentPos));
}

Vec3 SlingShot::ClampBoundary(Vec3 vector) {
    // Only the height of the pull counts: sideways movement is dropped, and a pull to y -7 stops
    // at -5.
    return {0, glm::clamp(vector.y, lowestPouch, highestPouch), vector.z};
}

void SlingShot::SetOffOnShoot() {
    Object().SetActive(false);
}

}  // namespace game
