#pragma once

#include <istream>
#include <string>
#include <vector>

#include "synth/Score.h"

namespace synth {

/// Turns the notation described in assets/sounds/README.md into a score.
class ScoreReader {
public:
    /// Throws a std::runtime_error of one line, "name:line: what is wrong", at the first mistake.
    static Score Read(std::istream& text, const std::string& name);

private:
    using Words = std::vector<std::string>;

    explicit ScoreReader(std::string name) : name(std::move(name)) {}

    void ReadLine(Words words);
    void ReadSetting(const Words& words);
    void BeginPart(const Words& words);
    void EndPart();
    void ReadBars(const Words& words);
    void ReadStep(const std::string& word);
    void BeginChord(std::string word);

    double TimeOf(int stepIndex) const;
    double Pitch(const std::string& word) const;
    double Number(const std::string& word, double low, double high) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string name;
    int line = 0;
    Score score;

    double stepSeconds = 0.25;
    int stepsInBar = 8;
    double swing = 0;

    /// These describe the part being read.
    int partLine = 0;
    int steps = 0;
    std::size_t heldNotes = 0;
};

}  // namespace synth
