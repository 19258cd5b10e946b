/*
 * Feeds short scores written as text through ScoreReader and Render, and checks the error messages
 * or the samples that come out. Strength measures how much of one frequency a stretch of sound
 * holds, which lets the pitch test compare the written note with its near neighbours. The loop
 * test compares a rendered loop with the last bar of a long performance of the same tune.
 */
#include <gmock/gmock.h>

#include <complex>
#include <sstream>

#include "synth/Renderer.h"
#include "synth/ScoreReader.h"

namespace synth {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

Score Read(const std::string& text) {
    std::istringstream stream(text);
    return ScoreReader::Read(stream, "tune.score");
}

/// How strongly one frequency sounds in the fifth of a second after `start`.
double Strength(const Samples& samples, double hertz, double start) {
    std::complex<double> sum;
    for (std::size_t i = SampleCount(start); i < SampleCount(start + 0.2); ++i) {
        // Each sample is multiplied by a vector turning at the given frequency. A tone at that
        // frequency adds up in one direction, while others largely cancel out; the absolute value
        // then drops the phase.
        sum += samples.at(i) * std::polar(1.0, fullTurn * hertz * static_cast<double>(i) / sampleRate);
    }
    return std::abs(sum);
}

TEST(Score, AMistakeIsReportedWithItsLine) {
    const std::string part = "part bass level 0 pan 0\n";
    const struct {
        std::string text;
        std::string line;
        std::string problem;
    } cases[] = {
        {"# only a comment\n", "1", "no part"},
        {"tempo 120\n", "1", "before the first part"},
        {"\nstep 0.2s\n", "2", "'0.2s' is not a number"},
        {"peak 3\n", "1", "from -60 to 0"},
        {"part bass\n", "1", "begin a part like this"},
        {"part tuba level 0 pan 0\n", "1", "no instrument 'tuba'"},
        {"bar 2\n" + part + "| - - |\n", "2", "no notes"},
        {"bar 2\n" + part + "| C4 - | C4 |\n", "3", "1 steps and should have 2"},
        {"bar 2\n" + part + "| C4 - | C4\n", "3", "ends with |"},
        {"bar 2\n" + part + "| H4 - |\n", "3", "'H4' is not a pitch"},
        {"bar 2\n" + part + "| C4+ - |\n", "3", "'' is not a pitch"},
        {"bar 2\n" + part + "| C4 - | . - |\n", "3", "no note for . to hold"},
        {"bar 2\n" + part + "| C4/xyz - |\n", "3", "cannot sing 'xyz'"},
        {"bar 1\nloop\n" + part + "| C4 | x2\n" + part + "| C4 |\n", "5", "has 1 bars and the first 2"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read(mistake.text); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(StartsWith("tune.score:" + mistake.line + ": "), HasSubstr(mistake.problem))))
            << mistake.text;
    }
}

TEST(Score, NotesSoundAtTheirWrittenTimeAndPitch) {
    constexpr double swungStart = 0.3;
    constexpr double fSharp4 = 369.99;
    // Half a semitone as a frequency ratio, so the neighbours tested are about 380.7 and 359.6
    // hertz.
    constexpr double quarterTone = 1.029;
    for (const std::string instrument :
         {"marimba", "chime", "coin", "ukulele", "bass", "whistle", "horn", "voice"}) {
        SCOPED_TRACE(instrument);
        const Samples sound =
            Render(Read("bar 4\nswing 0.2\npart " + instrument + " level 0 pan 0\n| - F#4 . . |"))[0];

        // The rest before the note must be exactly zero, since the first sample that is not counts
        // as the onset.
        const auto onset =
            std::find_if(sound.begin(), sound.end(), [](double sample) { return sample != 0; });
        EXPECT_NEAR(static_cast<double>(onset - sound.begin()) / sampleRate, swungStart, 0.001);
        const double inTune = Strength(sound, fSharp4, swungStart);
        EXPECT_GT(inTune, 2 * Strength(sound, fSharp4 * quarterTone, swungStart));
        EXPECT_GT(inTune, 2 * Strength(sound, fSharp4 / quarterTone, swungStart));
    }
}

TEST(Score, ALoopSoundsLikeTheMiddleOfAnUnbrokenPerformance) {
    const std::string tune = "step 0.1\nbar 4\nroom 1\npart marimba level 0 pan 0\n| C4 - - G4 |";
    const Samples loop = Render(Read("loop\n" + tune))[0];
    // Four steps of 0.1 seconds make one bar. The equal length also lets the loop be subtracted
    // sample by sample below.
    ASSERT_EQ(loop.size(), SampleCount(0.4));

    const Samples performance = Render(Read(tune + " x8"))[0];
    // The eighth bar begins after seven loop lengths, by which time whatever rings on from earlier
    // bars has built up as it would in an endless loop.
    const auto lastBar = performance.begin() + static_cast<std::ptrdiff_t>(7 * loop.size());
    Samples difference(lastBar, lastBar + std::ssize(loop));
    // The two renderings may differ in overall level, so the loop is scaled to the bar's peak
    // first: peaks of 0.5 and 0.4 give a gain of 1.25.
    const double gain = Peak(difference) / Peak(loop);
    for (std::size_t i = 0; i < loop.size(); ++i) difference[i] -= gain * loop[i];
    EXPECT_LT(Peak(difference), 1e-4);
}

}  // namespace
}  // namespace synth
