#pragma once
// The UI's own small GL batch: one shader (GL 3.3 core or GLES 3.0),
// textured and tinted triangles, textures uploaded from engine Textures and
// re-uploaded when their version changes. Needs a current GL context.
#include "engine/ui/UiDrawList.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class UiGlRenderer {
public:
    /// nullptr with an error when the context can't compile the shader.
    static std::unique_ptr<UiGlRenderer> Create();
    /// Deletes the GL objects: the context that made them must be current.
    ~UiGlRenderer();
    UiGlRenderer(const UiGlRenderer&) = delete;
    UiGlRenderer& operator=(const UiGlRenderer&) = delete;

    /// Draws the batches over what the frame buffer holds (no depth test,
    /// alpha blending), leaving depth test and culling as they were.
    void Draw(const UiDrawList& list);
    /// Forgets the GL objects without deleting them (their context is gone).
    void Abandon();

    int TexturesHeld() const { return static_cast<int>(_textures.size()); }

private:
    UiGlRenderer() = default;
    unsigned TextureFor(const std::shared_ptr<Texture>& texture);
    void DropExpiredTextures();

    unsigned _program = 0, _vao = 0, _vbo = 0, _ibo = 0;
    int _uViewProjection = -1, _uTexture = -1;
    struct GpuTexture {
        unsigned id = 0;
        unsigned version = 0;
        std::weak_ptr<Texture> owner;
    };
    std::unordered_map<uint64_t, GpuTexture> _textures;
    int _frames = 0;
};

} // namespace engine
