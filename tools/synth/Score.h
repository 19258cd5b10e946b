#pragma once

#include <vector>

#include "synth/Instruments.h"
#include "synth/Note.h"

namespace synth {

/// Everything that one clip plays, and how it is mixed.
struct Score {
    struct Part {
        Instrument instrument;
        /// The peak of each note in decibels, relative to the other parts.
        double level = 0;
        /// From -1, left, to 1, right.
        double pan = 0;
        std::vector<Note> notes;
    };

    std::vector<Part> parts;
    /// The written length. A clip that does not loop rings on beyond it.
    double seconds = 0;
    bool loop = false;
    /// The peak of the finished clip, in decibels below full scale.
    double peak = -6;
    /// How much reverberation is added, from 0 to 1.
    double room = 0;
};

}  // namespace synth
