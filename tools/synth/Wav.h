#pragma once

#include <string>

#include "synth/Samples.h"

namespace synth {

/// The bytes of a 16-bit stereo WAV file. The clip must lie within full scale.
std::string EncodeWav(const Stereo& clip);

}  // namespace synth
