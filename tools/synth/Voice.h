#pragma once

#include "synth/Noise.h"
#include "synth/Note.h"
#include "synth/Samples.h"

namespace synth {

bool CanSing(char letter);

/// A small creature singing the note's lyric: a buzz and a breath, shaped by the resonances of a mouth.
Samples Sing(const Note& note, Noise& noise);

}  // namespace synth
