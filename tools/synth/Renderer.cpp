/*
 * Mixes the notes of each part into one stereo clip, lets the room ring, then folds the tail over
 * the start of a loop or trims it from a single sound. Scaling to the score's peak comes last,
 * because every step before it can change how loud the clip is.
 */
#include "synth/Renderer.h"

#include "synth/Room.h"

namespace synth {
namespace {

double LouderPeak(const Stereo& clip) {
    return std::max(Peak(clip[0]), Peak(clip[1]));
}

void Resize(Stereo& clip, std::size_t size) {
    for (Samples& channel : clip) channel.resize(size);
}

void AddPart(Stereo& clip, const Score::Part& part) {
    // Pan becomes an angle from 0 to a quarter turn, so the squares of the two gains add up to the
    // same at any pan; in the centre both are about 0.707.
    const double angle = (part.pan + 1) * fullTurn / 8;
    Noise noise;
    for (const Note& note : part.notes) {
        const Samples sound = part.instrument(note, noise);
        const double gain = Gain(part.level) * note.gain / Peak(sound);
        const double left = gain * std::cos(angle);
        const double right = gain * std::sin(angle);
        std::size_t position = SampleCount(note.start);
        // A note may ring past the written length, so the clip grows to fit but never shrinks
        // here.
        Resize(clip, std::max(clip[0].size(), position + sound.size()));
        for (const double sample : sound) {
            clip[0][position] += left * sample;
            clip[1][position++] += right * sample;
        }
    }
}

/// What still rings at the end of a loop belongs over its start; then the seam is a sample like any other.
void WrapTail(Stereo& clip, std::size_t length) {
    for (Samples& channel : clip) {
        // The remainder lets a tail longer than the loop wrap more than once: with a length of
        // 100, sample 250 lands on 50.
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    Resize(clip, length);
}

/// An inaudible tail would only keep a mixer channel busy.
void TrimTail(Stereo& clip) {
    // A thousandth of the clip's own peak, since the final scaling has not happened yet.
    const double inaudible = LouderPeak(clip) * Gain(-60);
    std::size_t length = clip[0].size();
    while (std::abs(clip[0][length - 1]) < inaudible && std::abs(clip[1][length - 1]) < inaudible) --length;
    Resize(clip, length);
}

}  // namespace

Stereo Render(const Score& score) {
    Stereo clip;
    Resize(clip, SampleCount(score.seconds));
    for (const Score::Part& part : score.parts) AddPart(clip, part);
    Resize(clip, clip[0].size() + SampleCount(roomRing));
    AddRoom(clip, score.room);

    if (score.loop) {
        WrapTail(clip, SampleCount(score.seconds));
    } else {
        TrimTail(clip);
    }

    const double gain = Gain(score.peak) / LouderPeak(clip);
    for (Samples& channel : clip) {
        for (double& sample : channel) sample *= gain;
    }
    return clip;
}

}  // namespace synth
