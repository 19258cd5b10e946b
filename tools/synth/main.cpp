/*
 * Renders one score file to one WAV file from the command line. Wrong usage exits with 2, and a
 * runtime error with 1 after its message is printed.
 */
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "synth/Renderer.h"
#include "synth/ScoreReader.h"
#include "synth/Wav.h"

namespace {

void RenderFile(const std::string& scorePath, const std::string& wavPath) {
    std::ifstream text(scorePath);
    if (!text) throw std::runtime_error(scorePath + ": cannot be read");
    // The clip is finished before the output is opened, so a mistake in the score leaves an
    // existing WAV untouched.
    const synth::Stereo clip = synth::Render(synth::ScoreReader::Read(text, scorePath));

    std::ofstream wav(wavPath, std::ios::binary);
    // Flushing brings a late write error, such as a full disk, to light before the check below.
    wav << synth::EncodeWav(clip) << std::flush;
    if (!wav) throw std::runtime_error(wavPath + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quorvel-synth SCORE WAV\n";
        return 2;
    }
    try {
        RenderFile(argv[1], argv[2]);
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
