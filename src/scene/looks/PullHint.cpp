/*
 * Counts how long the gnome has waited untouched, and derives both the fade and the shift of the
 * image from that count.
 */
#include "scene/looks/PullHint.h"

#include "engine/core/World.h"
#include "engine/drawing/DrawContext.h"
#include "game/play/PlayerEngine.h"

namespace scene {
namespace {

constexpr float patience = 0.8F;
constexpr float secondsPerPull = 1.7F;
constexpr float pullLength = 2.1F;

}  // namespace

void PullHint::OnFrame() {
    const auto& gnome = game::PlayerEngine::Instance();
    const bool waiting = gnome && gnome->currentState == game::PlayerEngine::PlayerState::OnSlingshot;
    // A press or a launch returns the count to 0, so the whole patience must pass again before the
    // next hint.
    idle = waiting && !GetWorld().pointer.IsHeld() ? idle + GetClock().Delta() : 0;
}

void PullHint::OnDraw(engine::DrawContext& context) {
    // Idle for 1.65 seconds gives (1.65 - 0.8) / 1.7 = 0.5, halfway through a pull. Until 0.8
    // seconds it stays 0.
    const float progress = glm::fract(std::max(idle - patience, 0.0F) / secondsPerPull);
    // Unseen at both ends of the cycle, which hides the jump back to the start.
    context.tint.a *= glm::smoothstep(0.0F, 0.15F, progress) - glm::smoothstep(0.8F, 1.0F, progress);
    context.toScreen *= engine::MakeAffine({0, -pullLength * glm::smoothstep(0.2F, 0.75F, progress)});
}

}  // namespace scene
