/*
 * Reads and writes single pixels and moves whole pictures to and from files. Rows are held bottom
 * first while image files are decoded top first, so saving and loading both flip. Reads outside
 * the picture clamp to the edge; writes there are dropped.
 */
#include "engine/render/Image.h"

#include "engine/log/Log.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace engine {

Rgba8 Image::At(int x, int y) const {
    if (IsEmpty()) return {};
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Widening y first keeps the offset of a large picture from overflowing int.
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r; p[1] = c.g; p[2] = c.b; p[3] = c.a;
}

bool Image::SavePng(const std::string& file) const {
    if (IsEmpty()) {
        Log::Error("Can't write " + file + ": the picture is empty");
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * 4;
    // With height 3, row 0 lands in row 2.
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[(height - 1 - y) * stride], &pixels[y * stride], stride);
    if (!stbi_write_png(file.c_str(), width, height, 4, flipped.data(), static_cast<int>(stride))) {
        Log::Error("Can't write " + file);
        return false;
    }
    return true;
}

bool Image::Load(const std::string& file, Image& out) {
    int w = 0, h = 0, n = 0;
    // This stb_image setting is global, so it is reset before the failure check, on both outcomes.
    stbi_set_flip_vertically_on_load(1);
    unsigned char* data = stbi_load(file.c_str(), &w, &h, &n, 4);
    stbi_set_flip_vertically_on_load(0);
    if (!data) {
        const char* why = stbi_failure_reason();
        Log::Error("Can't read image " + file + (why ? std::string(": ") + why : std::string()));
        return false;
    }
    // Reached only on success; a failed load leaves `out` untouched.
    out.width = w;
    out.height = h;
    out.pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return true;
}

} // namespace engine
