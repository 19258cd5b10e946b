/*
 * Builds a whole WAV file in memory: a header of 44 bytes, then the samples, left before right in
 * each frame. Every number is written low byte first, whatever the machine's own order.
 */
#include "synth/Wav.h"

#include <cstdint>

namespace synth {
namespace {

void Append16(std::string& bytes, std::uint16_t value) {
    bytes += static_cast<char>(value & 0xff);
    bytes += static_cast<char>(value >> 8);
}

void Append32(std::string& bytes, std::uint32_t value) {
    Append16(bytes, value & 0xffff);
    Append16(bytes, value >> 16);
}

}  // namespace

std::string EncodeWav(const Stereo& clip) {
    constexpr int integerFormat = 1;
    constexpr int channels = 2;
    constexpr int sampleBits = 16;
    constexpr int frameBytes = channels * sampleBits / 8;
    constexpr int formatBytes = 16;
    constexpr int restOfHeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(clip[0].size() * frameBytes);

    std::string bytes = "RIFF";
    // This size counts what follows the field itself: a clip of one frame gives 36 + 4 = 40.
    Append32(bytes, restOfHeaderBytes + dataBytes);
    bytes += "WAVEfmt ";
    Append32(bytes, formatBytes);
    Append16(bytes, integerFormat);
    Append16(bytes, channels);
    Append32(bytes, sampleRate);
    Append32(bytes, sampleRate * frameBytes);
    Append16(bytes, frameBytes);
    Append16(bytes, sampleBits);
    bytes += "data";
    Append32(bytes, dataBytes);
    for (std::size_t i = 0; i < clip[0].size(); ++i) {
        for (const Samples& channel : clip) {
            // The cast keeps the bits of a negative value: -1.0 becomes -32767, stored as 0x8001.
            // A sample beyond full scale would wrap round to the opposite sign.
            Append16(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)));
        }
    }
    return bytes;
}

}  // namespace synth
