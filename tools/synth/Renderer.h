#pragma once

#include "synth/Samples.h"
#include "synth/Score.h"

namespace synth {

/// Plays a score into a finished clip, at the peak level that the score names.
Stereo Render(const Score& score);

}  // namespace synth
