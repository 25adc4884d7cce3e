/*
 * Builds sprites from textures, shares loaded ones through a cache, and converts them to and from
 * JSON. Reading data ends in Load(), which returns a live sprite with the same path and border or
 * wraps the whole texture in a new one. Writing stores the path and border that such a read needs.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect pixelRect, glm::vec4 border, std::string path) {
    if (!texture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->_texture = std::move(texture);
    s->_rect = pixelRect;
    s->_border = border;
    s->_path = std::move(path);
    return s;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path, glm::vec4 border) {
    // Weak pointers let a sprite die with its last user; its expired entry stays until the same
    // key is loaded again and overwrites it.
    static std::map<std::pair<std::string, std::array<float, 4>>, std::weak_ptr<Sprite>> cache;
    // The border is part of the key, so one picture with two borders gives two sprites. It is
    // stored as an array because std::map needs an ordering, which glm::vec4 lacks.
    auto key = std::make_pair(std::string(path), std::array<float, 4>{border.x, border.y, border.z, border.w});
    if (auto it = cache.find(key); it != cache.end())
        if (auto hit = it->second.lock()) return hit;
    std::shared_ptr<Texture> texture = Texture::Load(path);
    if (!texture) return nullptr;
    Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    auto sprite = Create(std::move(texture), whole, border, std::string(path));
    cache[key] = sprite;
    return sprite;
}

Rect Sprite::GetUvRect() const {
    // At least 1, so an empty texture can't cause a division by zero. For a 128x64 texture, the
    // pixel rectangle (64, 0, 32, 32) becomes (0.5, 0, 0.25, 0.5).
    float w = std::max(1, _texture->Width()), h = std::max(1, _texture->Height());
    return {_rect.x / w, _rect.y / h, _rect.width / w, _rect.height / h};
}

bool FieldCodec<std::shared_ptr<Sprite>>::Read(const nlohmann::json& v, std::shared_ptr<Sprite>& out, ReadContext& ctx) {
    out.reset();
    // Null is a valid value meaning no sprite, and matches what Write() gives for a missing one.
    if (v.is_null()) return true;
    std::string path;
    glm::vec4 border(0);
    if (v.is_string()) {
        path = v.get<std::string>();
    } else if (v.is_object() && v.contains("path") && v["path"].is_string()) {
        path = v["path"].get<std::string>();
        if (v.contains("border")) {
            ReadScope scope(ctx, "border");
            if (!FieldCodec<glm::vec4>::Read(v["border"], border, ctx)) return false;
        }
    } else {
        ctx.Error("expected a sprite path \"Sprites/name.png\" or {\"path\": ..., \"border\": [l, b, r, t]}");
        return false;
    }
    out = Sprite::Load(path, border);
    if (!out) {
        ctx.Error("can't load the sprite \"" + path + "\"");
        return false;
    }
    return true;
}

nlohmann::json FieldCodec<std::shared_ptr<Sprite>>::Write(const std::shared_ptr<Sprite>& v, WriteContext&) {
    // A sprite without a path can't be named in data, so it is written as null and reads back as
    // none.
    if (!v || v->Path().empty()) return nullptr;
    if (v->GetBorder() == glm::vec4(0)) return v->Path();
    glm::vec4 b = v->GetBorder();
    return {{"path", v->Path()}, {"border", {b.x, b.y, b.z, b.w}}};
}

} // namespace engine
