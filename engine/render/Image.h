#pragma once
// An 8-bit RGBA picture in memory: frame read-backs, screenshots, textures.
// Rows are stored bottom row first (the frame buffer's order), so At(x, y)
// uses the screen space of the cameras: origin bottom-left, y up.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; ///< width * height * 4 bytes, bottom row first

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h * 4, 0) {}
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y), clamped to the picture.
    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);

    /// Writes a PNG (top row first, as viewers expect). False with an error naming the file.
    bool SavePng(const std::string& file) const;
    /// Reads a PNG/JPEG/TGA file as RGBA. False with an error naming the file.
    static bool Load(const std::string& file, Image& out);
};

} // namespace engine
