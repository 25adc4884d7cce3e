/*
 * Creates textures from images or data files and gives each a uid that keys its GPU copy. SetImage
 * keeps the uid and raises the version, which marks existing copies as outdated, and the
 * destructor releases the GPU resource by uid. Load shares live textures through weak references,
 * so the cache alone keeps none of them alive.
 */
#include "engine/render/Texture.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <set>

namespace engine {
namespace {
uint64_t NextTextureUid() {
    // Meshes count from 1 upwards; textures from the top half so the GPU cache keys never meet.
    static uint64_t next = 1ull << 62;
    // Never 0, which SetImage and the destructor take to mean that no uid was assigned.
    return next++;
}
} // namespace

Texture::Texture(Image image, std::string name) : _image(std::move(image)), _name(std::move(name)), _uid(NextTextureUid()) {}

Texture::~Texture() {
    if (_uid) ReleaseGpuResource(_uid);
}

void Texture::SetImage(Image image) {
    if (!_uid) _uid = NextTextureUid();
    _image = std::move(image);
    ++_version;
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    static std::map<std::string, std::weak_ptr<Texture>, std::less<>> cache;
    static std::set<std::string, std::less<>> failed; // say it once, not every frame
    if (auto it = cache.find(path); it != cache.end())
        if (auto hit = it->second.lock()) return hit;
    // A path that failed once is not tried again in this process, even if the file appears later.
    if (failed.count(path)) return nullptr;
    auto file = Resources::DataFilePath(path);
    Image image;
    if (!file || !Image::Load(*file, image)) {
        failed.emplace(path);
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(image), std::string(path));
    cache[std::string(path)] = texture;
    return texture;
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = [] {
        Image i(1, 1);
        i.Set(0, 0, {255, 255, 255, 255});
        return std::make_shared<Texture>(std::move(i), "White");
    }();
    return white;
}

std::shared_ptr<Texture> Texture::SoftDot() {
    static std::shared_ptr<Texture> dot = [] {
        const int n = 64;
        Image i(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // At distance 0.75 this gives 0.25^1.5 = 0.125, stored as alpha 32. The d >= 1
                // case covers the corners, where pow of a negative base would give NaN.
                float a = d >= 1 ? 0.0f : std::pow(1 - d, 1.5f);
                i.Set(x, y, {255, 255, 255, static_cast<uint8_t>(a * 255 + 0.5f)});
            }
        auto t = std::make_shared<Texture>(std::move(i), "SoftDot");
        t->wrap = TextureWrap::Clamp;
        return t;
    }();
    return dot;
}

} // namespace engine
