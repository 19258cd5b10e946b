/*
 * Turns the text of a score into parts and timed notes, one line at a time. Settings come first,
 * and each part line is followed by lines of bars. A running count of steps places every note, and
 * the notes begun last stay open so that later steps can lengthen them. Ending a part checks it
 * and updates the length of the score. The first mistake throws, so a half-read score is never
 * returned.
 */
#include "synth/ScoreReader.h"

#include <fmt/format.h>

#include <charconv>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "synth/Voice.h"

namespace synth {
namespace {

constexpr double softGain = 0.5;
/// The notes of a chord follow one another by this many seconds, as under a strumming hand.
constexpr double strumDelay = 0.008;

std::vector<std::string> WordsBeforeComment(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // Only at the start of a word does # begin a comment: inside one it is a sharp.
    for (std::string word; stream >> word && !word.starts_with('#');) words.push_back(word);
    return words;
}

// Empty pieces are kept, so there is at least one: "C4+" gives "C4" and "", and Pitch then rejects
// the empty one.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

}  // namespace

Score ScoreReader::Read(std::istream& text, const std::string& name) {
    ScoreReader reader(name);
    for (std::string content; std::getline(text, content);) {
        ++reader.line;
        reader.ReadLine(WordsBeforeComment(content));
    }
    if (reader.score.parts.empty()) reader.Fail("the score has no part");
    // No further part line follows to end the last part.
    reader.EndPart();
    // The score is a member of a local object, so without the move it would be copied.
    return std::move(reader.score);
}

void ScoreReader::ReadLine(Words words) {
    if (words.empty()) return;
    if (words.front() == "part") return BeginPart(words);
    // Settings end at the first part, so every part is timed with the same step, bar and swing.
    if (score.parts.empty()) return ReadSetting(words);

    int times = 1;
    if (words.size() > 1 && words.back().starts_with('x')) {
        times = static_cast<int>(Number(words.back().substr(1), 1, 64));
        words.pop_back();
    }
    // Reading the words again lets the start times follow from the step count, and lets a leading
    // . hold the note that ended the round before.
    for (int i = 0; i < times; ++i) ReadBars(words);
}

void ScoreReader::ReadSetting(const Words& words) {
    const std::string& setting = words.front();
    const auto value = [&](double low, double high) {
        if (words.size() != 2) Fail(fmt::format("'{}' takes one number", setting));
        return Number(words[1], low, high);
    };
    if (setting == "loop" && words.size() == 1) {
        score.loop = true;
    } else if (setting == "step") {
        stepSeconds = value(0.005, 2);
    } else if (setting == "bar") {
        stepsInBar = static_cast<int>(value(1, 64));
    } else if (setting == "swing") {
        swing = value(0, 0.5);
    } else if (setting == "peak") {
        score.peak = value(-60, 0);
    } else if (setting == "room") {
        score.room = value(0, 1);
    } else {
        Fail("before the first part, write only step, bar, swing, peak or room with a number, or loop alone");
    }
}

void ScoreReader::BeginPart(const Words& words) {
    // The previous part must be ended before the new one is added, because EndPart looks at the
    // last part in the list.
    if (!score.parts.empty()) EndPart();
    if (words.size() != 6 || words[2] != "level" || words[4] != "pan") {
        Fail("begin a part like this: part marimba level -3 pan 0.2");
    }
    const auto found = Instruments().find(words[1]);
    if (found == Instruments().end()) {
        Words names;
        for (const auto& instrument : Instruments()) names.push_back(instrument.first);
        Fail(fmt::format("there is no instrument '{}'; choose from {}", words[1], fmt::join(names, ", ")));
    }
    score.parts.push_back({found->second, Number(words[3], -60, 0), Number(words[5], -1, 1)});
    partLine = line;
    steps = 0;
    // Without this, a . at the start of the new part would pass as holding a note of the part
    // before.
    heldNotes = 0;
}

void ScoreReader::EndPart() {
    // A mistake found here concerns the whole part, so it is reported at the line where the part
    // began. The line being read is put back afterwards.
    const int lineBeingRead = std::exchange(line, partLine);
    const double seconds = TimeOf(steps);
    if (score.parts.back().notes.empty()) Fail("this part has no notes");
    // Comparing exactly is enough: both lengths come from TimeOf with the same settings, so equal
    // step counts give identical values.
    if (score.loop && score.parts.size() > 1 && seconds != score.seconds) {
        Fail(fmt::format(
            "the parts of a loop must be equally long, but this one has {} bars and the first {:.0f}",
            steps / stepsInBar, score.seconds / stepSeconds / stepsInBar));
    }
    score.seconds = std::max(score.seconds, seconds);
    line = lineBeingRead;
}

void ScoreReader::ReadBars(const Words& words) {
    if (words.front() != "|" || words.back() != "|") Fail("a line of notes begins and ends with |");
    int barStart = steps;
    // The opening | is skipped, so each | met here closes a bar.
    for (const std::string& word : std::span(words).subspan(1)) {
        if (word != "|") {
            ReadStep(word);
            continue;
        }
        // The exchange yields the old start of the bar and moves it to the next one: from 8, with
        // 16 steps read, the count is 8.
        const int count = steps - std::exchange(barStart, steps);
        if (count != stepsInBar) {
            Fail(fmt::format("a bar has {} steps and should have {}", count, stepsInBar));
        }
    }
}

// A new chord starts with no duration and gets its first step from the same loop that lengthens
// held notes. A rest leaves nothing held, so the loop does nothing.
void ScoreReader::ReadStep(const std::string& word) {
    if (word == "-") {
        heldNotes = 0;
    } else if (word != ".") {
        BeginChord(word);
    } else if (heldNotes == 0) {
        Fail("there is no note for . to hold; a rest is written -");
    }
    for (Note& note : std::span(score.parts.back().notes).last(heldNotes)) {
        // Swing makes steps uneven, so the length is a difference of two times: with a step of
        // 0.25 and a swing of 0.2, even steps last 0.3 seconds and odd ones 0.2.
        note.duration += TimeOf(steps + 1) - TimeOf(steps);
    }
    ++steps;
}

// Peels the word from the outside in: brackets, then lyric, then chord, then glide. "(C4>E4/wa)"
// is one soft note that slides from C4 to E4 while singing "wa".
void ScoreReader::BeginChord(std::string word) {
    Note note{.start = TimeOf(steps)};
    if (word.starts_with('(') && word.ends_with(')')) {
        note.gain = softGain;
        word = word.substr(1, word.size() - 2);
    }
    if (const std::size_t slash = word.find('/'); slash != std::string::npos) {
        note.lyric = word.substr(slash + 1);
        word.resize(slash);
    }
    // Sing looks each letter up without a check of its own, and Locate needs at least one point,
    // so an empty lyric must not get through.
    if (note.lyric.empty() || !std::all_of(note.lyric.begin(), note.lyric.end(), CanSing)) {
        Fail(fmt::format("the voice cannot sing '{}'", note.lyric));
    }

    const Words chord = Split(word, '+');
    for (const std::string& glide : chord) {
        // One note serves as the pattern for the whole chord: gain and lyric carry over, while the
        // pitches are replaced and the start moves on.
        note.pitches.clear();
        for (const std::string& pitch : Split(glide, '>')) note.pitches.push_back(Pitch(pitch));
        score.parts.back().notes.push_back(note);
        note.start += strumDelay;
    }
    // The chord's notes are now the last in the part, which is where ReadStep looks for the ones
    // to lengthen.
    heldNotes = chord.size();
}

// Every second step comes late by the swing's share of a step. A swing of at most 0.5 keeps it
// ahead of the step after.
double ScoreReader::TimeOf(int stepIndex) const {
    return (stepIndex + swing * (stepIndex % 2)) * stepSeconds;
}

double ScoreReader::Pitch(const std::string& word) const {
    // A key's place in this string is its distance from C in semitones, with spaces for the black
    // keys: E is at 4 and F at 5.
    constexpr std::string_view keys = "C D EF G A B";
    constexpr int concertA = 4 * 12 + 9;
    const bool altered = word.size() == 3 && (word[1] == '#' || word[1] == 'b');
    // The length is tested first, so an empty word is never indexed.
    if ((word.size() != 2 && !altered) || keys.find(word[0]) == keys.npos || word.back() < '0' ||
        word.back() > '8') {
        Fail(fmt::format("'{}' is not a pitch such as C4, F#5 or Bb2", word));
    }
    int semitone = (word.back() - '0') * 12 + static_cast<int>(keys.find(word[0]));
    if (altered) semitone += word[1] == '#' ? 1 : -1;
    // Twelve semitones double the frequency: A5 is 5 * 12 + 9 = 69, which is 12 above concert A,
    // so 880 Hz.
    return 440 * std::exp2((semitone - concertA) / 12.0);
}

double ScoreReader::Number(const std::string& word, double low, double high) const {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto parsed = std::from_chars(word.data(), end, value);
    // The whole word must be used up, so "3x" fails. So does "nan", which compares false with both
    // limits.
    if (parsed.ec == std::errc{} && parsed.ptr == end && value >= low && value <= high) return value;
    Fail(fmt::format("'{}' is not a number from {} to {}", word, low, high));
}

void ScoreReader::Fail(const std::string& problem) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", name, line, problem));
}

}  // namespace synth
