#pragma once

#include "platform/system/Assets.h"
#include "support/GameHarness.h"
#include "support/TemporaryDirectory.h"

namespace bench {

/// The real game at one height level, with a gnome that weaves down through the items, run after run.
class EndlessFall {
public:
    EndlessFall(const platform::Assets& assets, int heightLevel);

    /// Moves the pointer on and, if the run has ended, plays on to the next fall.
    void PrepareFrame();
    support::GameHarness& Game() { return game; }

private:
    void StartFalling();

    support::TemporaryDirectory directory;
    support::GameHarness game;
};

}  // namespace bench
