/*
 * Finds where a moment falls among points spread evenly over a note, and from that the pitch
 * sounding then.
 */
#include "synth/Note.h"

#include "synth/Samples.h"

namespace synth {

double Note::PitchAt(double time) const {
    if (pitches.size() == 1) return pitches.front();
    const Between place = Locate(time, pitches.size());
    // Blending by ratio makes the glide even to the ear: halfway from 220 to 440 is about 311, not
    // 330.
    return pitches[place.from] * std::pow(pitches[place.to] / pitches[place.from], place.blend);
}

Note::Between Note::Locate(double time, std::size_t count) const {
    // With three points, a quarter of the way through gives position 0.5, midway between the first
    // two. Past the end, both indices are the last point.
    const double position = std::min(time / duration, 1.0) * static_cast<double>(count - 1);
    const auto from = static_cast<std::size_t>(position);
    return {from, std::min(from + 1, count - 1), Ease(position - static_cast<double>(from), 1)};
}

}  // namespace synth
