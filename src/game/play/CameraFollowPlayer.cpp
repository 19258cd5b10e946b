#include "game/play/CameraFollowPlayer.h"

#include "game/play/PlayerEngine.h"

namespace game {
namespace {

constexpr float distanceBelowGnome = 2;

}  // namespace

void CameraFollowPlayer::OnLateFrame() {
    engine::Transform& camera = Object().transform;
    camera.drawOffset = Vec2(0);
    if (!follow || !PlayerEngine::Instance()) return;

    const engine::Transform& gnome = PlayerEngine::Instance()->Object().transform;
    camera.position = {0, gnome.position.y - distanceBelowGnome, startPosition.z};
    // The gnome is drawn between physics steps; the view must be too, or the fall judders.
    camera.drawOffset.y = gnome.drawOffset.y;
}

}  // namespace game
