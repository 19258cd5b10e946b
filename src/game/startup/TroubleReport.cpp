/*
 * Keeps the current trouble for each effect and sends a line to the application when one appears
 * or changes. An empty report clears an effect, except that a lost save is also cleared by the
 * countdown in OnFrame.
 */
#include "game/startup/TroubleReport.h"

#include <array>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"

namespace game {
namespace {

constexpr float noticeSeconds = 8;

std::string LineFor(TroubleReport::Effect effect, const services::Trouble& trouble) {
    // The order must match Effect, whose value is the index.
    constexpr std::array openings{"no connection: ", "cannot start: ", "a save is waiting: ", "not saved: "};
    return openings.at(static_cast<size_t>(effect)) + trouble.detail;
}

}  // namespace

void TroubleReport::OnCreate() {
    SingleInstance::OnCreate();
    web.delayed.Subscribe(*this,
                          [this](const services::Trouble& trouble) { Report(Effect::SaveWaits, trouble); });
}

void TroubleReport::Report(Effect effect, const std::optional<services::Trouble>& trouble) {
    // Compared before it is stored, so the same trouble reported by probe after probe gives one
    // line until it clears.
    if (trouble && trouble != current[effect]) {
        engine::Application::Current().reportTrouble(LineFor(effect, *trouble));
    }
    current[effect] = trouble;
    if (effect == Effect::SaveLost) noticeSecondsLeft = noticeSeconds;
}

const std::optional<services::Trouble>& TroubleReport::Delay() {
    // Being offline takes precedence over a waiting save.
    return Current(Current(Effect::Offline) ? Effect::Offline : Effect::SaveWaits);
}

// Counted in frames, which stop behind an advertisement, so the notice cannot run out unseen.
void TroubleReport::OnFrame() {
    noticeSecondsLeft -= GetClock().UnscaledDelta();
    if (noticeSecondsLeft <= 0) current[Effect::SaveLost].reset();
}

}  // namespace game
