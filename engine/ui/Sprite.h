#pragma once
// A picture for UI images: a texture, the part of it in pixels, and a
// nine-slice border (left, bottom, right, top pixels that keep their size
// when a Sliced image stretches). Designer data names sprites by a path in
// the data folder:
//   "_sprite": "Sprites/panel.png"
//   "_sprite": {"path": "Sprites/button.png", "border": [12, 12, 12, 12]}
#include "engine/data/Reflect.h"
#include "engine/ui/Rect.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;

class Sprite {
public:
    /// The whole picture at a data-relative path; shared while in use.
    /// nullptr with an error naming the file when it can't be read.
    static std::shared_ptr<Sprite> Load(std::string_view dataRelativePath, glm::vec4 border = glm::vec4(0));
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border = glm::vec4(0),
                                          std::string path = {});

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    /// The part of the texture shown, pixels from its lower-left corner.
    Rect GetRect() const { return _rect; }
    glm::vec2 PixelSize() const { return _rect.Size(); }
    /// Left, bottom, right, top in pixels.
    glm::vec4 GetBorder() const { return _border; }
    /// GetRect() in 0..1 texture coordinates.
    Rect GetUvRect() const;
    const std::string& Path() const { return _path; }

private:
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    glm::vec4 _border{0};
    std::string _path;
};

template <> struct FieldCodec<std::shared_ptr<Sprite>> {
    static bool Read(const nlohmann::json& v, std::shared_ptr<Sprite>& out, ReadContext& ctx);
    static nlohmann::json Write(const std::shared_ptr<Sprite>& v, WriteContext& ctx);
};

} // namespace engine
