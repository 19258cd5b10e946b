#pragma once

#include <map>
#include <optional>

#include "game/SingleInstance.h"
#include "services/web/WebClient.h"

namespace game {

/// The one way by which trouble reaches people, since the log is off: the screens show what is current here,
/// and each change is one line for `Application::reportTrouble`.
class TroubleReport : public SingleInstance<TroubleReport> {
public:
    enum class Effect { Offline, StartUpStopped, SaveWaits, SaveLost };

    explicit TroubleReport(services::WebClient& web) : web(web) {}

    /// Nothing says that the effect is over. A lost save is over once the player has had time to read of it.
    void Report(Effect effect, const std::optional<services::Trouble>& trouble);
    const std::optional<services::Trouble>& Current(Effect effect) { return current[effect]; }
    /// Why the game waits, if that is known.
    const std::optional<services::Trouble>& Delay();

    void OnCreate() override;
    void OnFrame() override;

private:
    services::WebClient& web;
    std::map<Effect, std::optional<services::Trouble>> current;
    float noticeSecondsLeft = 0;
};

}  // namespace game
