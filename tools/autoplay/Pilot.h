#pragma once

#include "support/GameHarness.h"

// The gestures of a run. Each lifts the finger again, so one that a screen cut short is simply made once
// more.
namespace autoplay {

void PullSlingshot(support::GameHarness& game);

/// One short swipe towards the next item below. It swerves from an obstacle instead, unless `reckless`.
void Steer(support::GameHarness& game, bool reckless);

}  // namespace autoplay
