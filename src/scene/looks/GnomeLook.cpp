#include "scene/looks/GnomeLook.h"

#include "engine/core/Clock.h"

namespace scene {
namespace {

using PlayerState = game::PlayerEngine::PlayerState;

constexpr float leanPerSpeed = 3.5F;
constexpr float mostLean = 28;
constexpr float leanRate = 14;

const char* PoseFor(PlayerState state) {
    switch (state) {
        case PlayerState::OnSlingshot:
            return "sitting";
        case PlayerState::LaunchedUp:
        case PlayerState::None:
            return "rising";
        case PlayerState::Frozen:
            return "dizzy";
        default:
            return "diving";
    }
}

}  // namespace

void GnomeLook::OnLateFrame() {
    const PlayerState state = gnome.currentState;
    gnome.anim->Loop(PoseFor(state));
    if (state == PlayerState::OnSlingshot || state == PlayerState::LaunchedUp || state == PlayerState::None) {
        CentreOnColumn();
    } else {
        Object().transform.position = engine::Vec3(0);
        LeanIntoSteering();
    }
}

// Until it has turned, the gnome itself stands to the right of the pouch.
void GnomeLook::CentreOnColumn() {
    Object().SetPosition({0, gnome.Object().Position().y, 0});
}

// The gnome is mirrored when it goes right, so one sense of lean serves both ways.
void GnomeLook::LeanIntoSteering() {
    const float wanted = std::min(std::abs(body.velocity.x) * leanPerSpeed, mostLean);
    lean = glm::mix(lean, wanted, std::min(GetClock().Delta() * leanRate, 1.0F));
    Object().transform.rotation = uprightRotation - lean;
}

}  // namespace scene
