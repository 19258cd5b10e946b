#pragma once

#include <string>
#include <vector>

namespace synth {

/// One sound for an instrument to make. Times are in seconds.
struct Note {
    double start = 0;
    double duration = 0;
    double gain = 1;
    /// In hertz. With more than one, the note glides through them at an even pace.
    std::vector<double> pitches;
    /// The letters that a voice moves through, likewise.
    std::string lyric = "a";

    /// `time` counts from the note's start. The last pitch holds while the note rings out.
    double PitchAt(double time) const;

    /// A place between two of `count` points spread evenly over the note.
    struct Between {
        std::size_t from;
        std::size_t to;
        double blend;
    };
    Between Locate(double time, std::size_t count) const;
};

}  // namespace synth
