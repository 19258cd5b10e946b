#pragma once

#include "synth/Samples.h"

namespace synth {

/// The seconds that a room takes to fall by 60 dB.
inline constexpr double roomRing = 0.9;

/// Adds the reverberation of a small, soft room. The clip needs silence at its end to ring into.
void AddRoom(Stereo& clip, double amount);

}  // namespace synth
