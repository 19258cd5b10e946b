#pragma once

#include <functional>
#include <map>
#include <string>

#include "synth/Noise.h"
#include "synth/Note.h"
#include "synth/Samples.h"

namespace synth {

/// Plays one note, from silence to silence, at any level: the renderer sets how loud it is.
using Instrument = std::function<Samples(const Note&, Noise&)>;

/// Every instrument, by the name that scores call it.
const std::map<std::string, Instrument>& Instruments();

}  // namespace synth
