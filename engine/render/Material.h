#pragma once
// How a surface looks: a shader kind, colours, an optional texture and how it
// blends. Materials are assets (data/Resources/Materials/*.json):
//   {"type": "Material", "fields": {"_color": "#D9A066", "_smoothness": 0.3}}
//   {"type": "Material", "fields": {"_shader": "Unlit", "_renderMode": "Cutout",
//                                   "_texture": "Textures/face_idle.png"}}
//   {"type": "Material", "fields": {"_shader": "Skybox", "_skyTopColor": "#3A7BD5", ...}}
// Loaded materials are shared; change a copy (Clone, or Renderer::GetMaterial)
// so other users keep theirs.
#include "engine/data/Asset.h"
#include "engine/render/FieldCodecs.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

enum class MaterialShader {
    Lit,    ///< diffuse and specular from the directional light, ambient, shadows, fog
    Unlit,  ///< colour x texture, fog
    Skybox, ///< sky gradient with a sun disc; used through RenderSettings::SetSkybox
};

enum class RenderMode {
    Opaque,
    Cutout,      ///< opaque, texels with alpha below _alphaCutoff are discarded
    Transparent, ///< alpha blended, drawn after opaque, far to near, no depth writes
    Additive,    ///< added to what is behind (glows, sparks)
};

class Material : public Asset {
    ENGINE_TYPE(Material, Asset)
public:
    MaterialShader _shader = MaterialShader::Lit;
    RenderMode _renderMode = RenderMode::Opaque;
    Color _color = Color::white;
    /// Data-relative image file; empty for none.
    std::string _texture;
    glm::vec2 _textureScale{1, 1};
    glm::vec2 _textureOffset{0, 0};
    /// Added light, independent of the scene's lights (0 = none).
    Color _emission = Color::black;
    float _alphaCutoff = 0.5f;
    /// 0 matte .. 1 glossy highlight.
    float _smoothness = 0.2f;
    /// Draw both sides (leaves, cloth, cards).
    bool _doubleSided = false;
    /// Within a pass, lower queues draw first (transparent: before distance sorting).
    int _renderQueue = 0;

    // Skybox shader: colour above, at and below the horizon, the band width
    // (0.2 soft .. 3 sharp) and a sun disc towards the directional light.
    Color _skyTopColor{0.23f, 0.45f, 0.80f, 1};
    Color _skyHorizonColor{0.75f, 0.85f, 0.95f, 1};
    Color _skyBottomColor{0.35f, 0.35f, 0.38f, 1};
    float _skyExponent = 1.0f;
    /// Angular radius of the sun disc, degrees; 0 hides it.
    float _sunSize = 2.5f;
    Color _sunColor{1.0f, 0.95f, 0.8f, 1};

    static void Reflect(Reflector<Material>& r);

    /// The loaded texture (nullptr without one or when it failed to load, logged once).
    std::shared_ptr<Texture> GetTexture() const;
    /// Uses a texture made in code instead of the file.
    void SetTexture(std::shared_ptr<Texture> texture);
    void SetTexturePath(std::string path);

    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool IsTransparent() const { return _renderMode == RenderMode::Transparent || _renderMode == RenderMode::Additive; }

    /// The colour the Skybox shader draws towards world `direction`, sun aside.
    Color SkyColor(const glm::vec3& direction) const;

    /// An independent copy (named "<name> (Instance)").
    std::shared_ptr<Material> Clone() const;

    /// Built-in defaults: the grey lit material of renderers without one, and
    /// the soft additive particle material.
    static std::shared_ptr<Material> Default();
    static std::shared_ptr<Material> DefaultParticle();

private:
    mutable std::shared_ptr<Texture> _loaded;
    mutable std::string _loadedPath;
    bool _codeTexture = false;
};

} // namespace engine

ENGINE_ENUM(engine::MaterialShader, Lit, Unlit, Skybox)
ENGINE_ENUM(engine::RenderMode, Opaque, Cutout, Transparent, Additive)
