#pragma once
// A 2D texture: an RGBA picture plus how it is sampled. Files are read from
// the data folder by a path relative to it ("Textures/face_idle.png") and
// shared while in use.
#include "engine/render/Image.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Repeat, Clamp };

class Texture {
public:
    Texture() = default;
    explicit Texture(Image image, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Loads (or returns the loaded) texture at a data-relative path; nullptr
    /// with an error naming the file when it is missing, unsafe or unreadable.
    static std::shared_ptr<Texture> Load(std::string_view dataRelativePath);
    /// A 1x1 white texture (materials without a texture sample it).
    static std::shared_ptr<Texture> White();
    /// A soft round dot, white with alpha falling off to the edge (default particle).
    static std::shared_ptr<Texture> SoftDot();

    const Image& GetImage() const { return _image; }
    /// Replaces the pixels (GPU copies follow at the next draw).
    void SetImage(Image image);
    /// The pixels to change in place (a font atlas); MarkChanged afterwards
    /// sends them to the GPU copies at the next draw.
    Image& EditImage() { return _image; }
    void MarkChanged() { ++_version; }
    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    const std::string& Name() const { return _name; }

    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Repeat;

    uint64_t Uid() const { return _uid; }
    unsigned Version() const { return _version; }

private:
    Image _image;
    std::string _name;
    uint64_t _uid = 0;
    unsigned _version = 1;
};

} // namespace engine
