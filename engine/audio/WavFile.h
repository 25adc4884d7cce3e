#pragma once
// Reads RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit
// float, mono or stereo, converted to 16-bit samples on the way in.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    std::vector<int16_t> samples; // interleaved
    int channels = 0;
    int frequency = 0;
};

class WavFile {
public:
    /// Decodes `bytes`; false with `error` saying what is wrong (without the file name).
    static bool Decode(const std::vector<uint8_t>& bytes, WavData& out, std::string& error);
    /// Reads and decodes a file; false with `error` naming the file.
    static bool Read(const std::string& file, WavData& out, std::string& error);
};

} // namespace engine
