/*
 * Sings a note by sending a saw wave mixed with noise through a chain of filters, retuned on every
 * sample as the lyric moves from letter to letter. The oscillator and filters are made afresh for
 * each note, while the noise runs on from the caller.
 */
#include "synth/Voice.h"

#include <map>

#include "synth/Filter.h"
#include "synth/Oscillator.h"

namespace synth {
namespace {

constexpr std::size_t formantCount = 5;
constexpr std::array<double, formantCount> bandwidths{190, 170, 240, 320, 450};

struct Mouth {
    /// In hertz, about a third above a grown man's.
    std::array<double, formantCount> formants;
    double buzz;
    double breath;
};

// The keys are also the alphabet that CanSing accepts, so a new entry here is at once allowed in
// scores. An h has no buzz, only breath.
const std::map<char, Mouth> mouths{
    {'w', {{380, 800, 2900, 4300, 5400}, 0.55, 0.01}},
    {'a', {{1000, 1550, 3300, 4500, 5400}, 0.7, 0.04}},
    {'h', {{700, 1250, 3100, 4400, 5400}, 0.0, 0.55}},
    {'u', {{520, 1150, 3000, 4300, 5400}, 1.0, 0.06}},
};

}  // namespace

bool CanSing(char letter) {
    return mouths.contains(letter);
}

Samples Sing(const Note& note, Noise& noise) {
    Oscillator folds;
    std::array<Filter, formantCount> throat;
    Filter unsteadiness(25, 0.7);
    return Generate(note.duration, [&](double time) {
        // For "wa", the mouth starts as w and reaches a at the note's end.
        const Note::Between place = note.Locate(time, note.lyric.size());
        const Mouth& from = mouths.at(note.lyric[place.from]);
        const Mouth& to = mouths.at(note.lyric[place.to]);

        // A perfectly steady pitch sounds like an organ pipe.
        const double waver =
            0.012 * std::sin(fullTurn * 7 * time) + 0.25 * unsteadiness.LowPass(noise.Next());
        double sound =
            folds.Saw(note.PitchAt(time) * (1 + waver)) * std::lerp(from.buzz, to.buzz, place.blend);
        sound += noise.Next() * std::lerp(from.breath, to.breath, place.blend);
        for (std::size_t i = 0; i < formantCount; ++i) {
            const double hertz = std::lerp(from.formants[i], to.formants[i], place.blend);
            // Centre over bandwidth sets how sharp the resonance is: 1000 Hz over 190 is about
            // 5.3.
            throat[i].Tune(hertz, hertz / bandwidths[i]);
            sound = throat[i].LowPass(sound);
        }
        return sound;
    });
}

}  // namespace synth
