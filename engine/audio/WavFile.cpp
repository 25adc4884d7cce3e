/*
 * Turns the bytes of a sound file into interleaved samples. Decode walks the chunk list once,
 * noting the fmt fields and where the sample bytes lie; format, channel count and rate are judged
 * after the walk, so the two chunks may come in either order. ToInt16 then converts sample by
 * sample. Read loads the whole file, passes it to Decode and puts the file name in front of any
 * error.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Builds the little-endian value byte by byte, so neither host byte order nor alignment matters.
// The top byte is cast first because shifting a promoted int of 128 or more by 24 would overflow
// it.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Integer input keeps its top 16 bits: 24-bit drops the lowest byte. 8-bit samples are unsigned
// around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes 32512. Float NaN becomes silence,
// since clamp would pass it on to lround.
int16_t ToInt16(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        uint32_t raw = U32(p);
        std::memcpy(&f, &raw, sizeof f);
        if (std::isnan(f)) f = 0;
        return static_cast<int16_t>(std::lround(std::clamp(f, -1.0f, 1.0f) * 32767.0f));
    }
    switch (bits) {
    case 8: return static_cast<int16_t>((static_cast<int>(p[0]) - 128) << 8);
    case 16: return static_cast<int16_t>(U16(p));
    case 24: return static_cast<int16_t>(U16(p + 1));
    default: return static_cast<int16_t>(U16(p + 2)); // 32-bit: the top half
    }
}

} // namespace

bool WavFile::Decode(const std::vector<uint8_t>& bytes, WavData& out, std::string& error) {
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t frequency = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    while (pos + 8 <= size) {
        const uint8_t* chunk = b + pos;
        uint32_t chunkSize = U32(chunk + 4);
        size_t body = pos + 8;
        size_t available = size - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16 || available < 16) {
                error = "the fmt chunk is too short";
                return false;
            }
            format = U16(b + body);
            channels = U16(b + body + 2);
            frequency = U32(b + body + 4);
            blockAlign = U16(b + body + 12);
            bits = U16(b + body + 14);
            if (format == FormatExtensible) {
                if (chunkSize < 40 || available < 40) {
                    error = "the extensible fmt chunk is too short";
                    return false;
                }
                format = U16(b + body + 24); // first bytes of the sub-format guid
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Only a short data chunk is an error of its own; other chunks that overrun the file
            // just end the walk below.
            if (chunkSize > available) {
                error = "the data chunk is truncated (it declares " + std::to_string(chunkSize) + " bytes, " +
                        std::to_string(available) + " are there)";
                return false;
            }
            data = b + body;
            dataSize = chunkSize;
        }
        if (chunkSize > available) break; // a trailing chunk cut short: what came before is enough
        // Chunks are padded to an even length that the size field leaves out: a 5-byte chunk
        // advances by 6.
        pos = body + chunkSize + (chunkSize & 1u);
    }
    if (!haveFormat) {
        error = "no fmt chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    bool isFloat = format == FormatFloat;
    if (format != FormatPcm && !isFloat) {
        error = "unsupported sample format " + std::to_string(format) + " (only PCM and 32-bit float are read)";
        return false;
    }
    if ((isFloat && bits != 32) || (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        error = "unsupported sample size of " + std::to_string(bits) + " bits";
        return false;
    }
    if (channels < 1 || channels > 2) {
        error = std::to_string(channels) + " channels (only mono and stereo are read)";
        return false;
    }
    if (frequency < 8000 || frequency > 192000) {
        error = "sample rate " + std::to_string(frequency) + " Hz is outside 8000..192000";
        return false;
    }
    size_t bytesPerSample = bits / 8;
    // Past this check blockAlign cannot be zero, so the division below is valid. For 16-bit stereo
    // it must be 4.
    if (blockAlign != bytesPerSample * channels) {
        error = "block align " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) +
                " channels of " + std::to_string(bits) + " bits";
        return false;
    }
    // A partial last frame is dropped: 10 bytes at 4 per frame give 2 frames. No failure path gets
    // this far, so a failed call leaves out untouched.
    size_t frames = dataSize / blockAlign;
    out.channels = channels;
    out.frequency = static_cast<int>(frequency);
    out.samples.resize(frames * channels);
    for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = ToInt16(data + i * bytesPerSample, bits, isFloat);
    return true;
}

bool WavFile::Read(const std::string& file, WavData& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot be opened";
        return false;
    }
    // Read at its size: grown byte by byte the buffer would keep up to twice that.
    in.seekg(0, std::ios::end);
    std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    // A short read empties the buffer, so Decode rejects it by its size check instead of decoding
    // half-filled bytes.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) bytes.clear();
    if (!Decode(bytes, out, error)) {
        error = file + ": " + error;
        return false;
    }
    return true;
}

} // namespace engine
