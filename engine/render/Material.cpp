/*
 * Gives a material its stored fields, its texture and its sky gradient. The texture comes from one
 * of two sources: one set from code, or the file named in _texture, which GetTexture loads on
 * first use and keeps until the path changes. _codeTexture says which source counts.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

ENGINE_REGISTER(engine::Material)

namespace engine {

void Material::Reflect(Reflector<Material>& r) {
    r.Field("_shader", &Material::_shader)
        .Field("_renderMode", &Material::_renderMode)
        .Field("_color", &Material::_color)
        .Field("_texture", &Material::_texture)
        .Field("_textureScale", &Material::_textureScale)
        .Field("_textureOffset", &Material::_textureOffset)
        .Field("_emission", &Material::_emission)
        .Field("_alphaCutoff", &Material::_alphaCutoff)
        .Field("_smoothness", &Material::_smoothness)
        .Field("_doubleSided", &Material::_doubleSided)
        .Field("_renderQueue", &Material::_renderQueue)
        .Field("_skyTopColor", &Material::_skyTopColor)
        .Field("_skyHorizonColor", &Material::_skyHorizonColor)
        .Field("_skyBottomColor", &Material::_skyBottomColor)
        .Field("_skyExponent", &Material::_skyExponent)
        .Field("_sunSize", &Material::_sunSize)
        .Field("_sunColor", &Material::_sunColor);
}

std::shared_ptr<Texture> Material::GetTexture() const {
    if (_codeTexture) return _loaded;
    if (_texture.empty()) return nullptr;
    if (_loadedPath != _texture) {
        // Noted before loading and whatever the result, so a file that fails to load is not tried
        // again on every call.
        _loadedPath = _texture;
        _loaded = Texture::Load(_texture);
    }
    return _loaded;
}

void Material::SetTexture(std::shared_ptr<Texture> texture) {
    _loaded = std::move(texture);
    _codeTexture = _loaded != nullptr;
    // After a null texture the file counts again; forgetting the path makes GetTexture reload it
    // instead of returning the null just stored.
    if (!_codeTexture) _loadedPath.clear();
}

void Material::SetTexturePath(std::string path) {
    _texture = std::move(path);
    _codeTexture = false;
}

Color Material::SkyColor(const glm::vec3& direction) const {
    float y = glm::normalize(direction).y;
    // A higher exponent gives a smaller power and so a narrower horizon band: at y = 0.25,
    // _skyExponent 1 gives 0.25^0.5 = 0.5, half way to the top colour, and 3 gives 0.25^0.25,
    // about 0.71. The floor of 0.01 keeps the divisor above 1.
    float e = 1.0f / (1.0f + std::max(_skyExponent, 0.01f));
    if (y >= 0) return Color::Lerp(_skyHorizonColor, _skyTopColor, std::pow(y, e));
    return Color::Lerp(_skyHorizonColor, _skyBottomColor, std::pow(-y, e));
}

std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->_shader = _shader;
    m->_renderMode = _renderMode;
    m->_color = _color;
    m->_texture = _texture;
    m->_textureScale = _textureScale;
    m->_textureOffset = _textureOffset;
    m->_emission = _emission;
    m->_alphaCutoff = _alphaCutoff;
    m->_smoothness = _smoothness;
    m->_doubleSided = _doubleSided;
    m->_renderQueue = _renderQueue;
    m->_skyTopColor = _skyTopColor;
    m->_skyHorizonColor = _skyHorizonColor;
    m->_skyBottomColor = _skyBottomColor;
    m->_skyExponent = _skyExponent;
    m->_sunSize = _sunSize;
    m->_sunColor = _sunColor;
    // The copy shares the texture already loaded, so cloning reads no file.
    m->_loaded = _loaded;
    m->_loadedPath = _loadedPath;
    m->_codeTexture = _codeTexture;
    m->SetName(GetName() + " (Instance)");
    return m;
}

std::shared_ptr<Material> Material::Default() {
    // Made on the first call and shared by all later ones, so a change to it reaches every holder.
    static std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->_color = Color(0.7f, 0.7f, 0.7f, 1);
        d->SetName("Default");
        return d;
    }();
    return m;
}

std::shared_ptr<Material> Material::DefaultParticle() {
    static std::shared_ptr<Material> m = [] {
        auto d = std::make_shared<Material>();
        d->_shader = MaterialShader::Unlit;
        d->_renderMode = RenderMode::Additive;
        d->SetTexture(Texture::SoftDot());
        d->SetName("Default-Particle");
        return d;
    }();
    return m;
}

} // namespace engine
