/*
 * Converts colours between float channels and hex text, and blends them channel by channel.
 * Parsing fills a local array and writes the result once every digit has been checked, while
 * formatting clamps and rounds each channel to a byte. HDR values above 1 are therefore written as
 * FF and read back as 1.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 0.5 * 255 = 127.5 rounds away from zero to 128, written as 80.
int ToByte(float channel) {
    const float c = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    return static_cast<int>(std::lround(c * 255.0f));
}
} // namespace

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
}

bool Color::FromHex(std::string_view text, Color& out, std::string* error) {
    const std::string_view original = text;
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) {
        if (error) *error = "expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + std::string(original) + "\"";
        return false;
    }
    // Alpha starts at 1, so six digits give an opaque colour.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) {
            if (error) *error = "not a hex digit in \"" + std::string(original) + "\"";
            return false;
        }
        // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string Color::ToHex() const {
    // Room for '#', eight digits and the terminating null.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return buffer;
}

} // namespace engine
