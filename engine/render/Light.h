#pragma once
// A directional light shining along its transform's forward axis (a sun).
// The brightest enabled one lights the scene and, with shadows on, casts
// them over _shadowDistance in front of the camera.
#include "engine/core/Component.h"
#include "engine/render/FieldCodecs.h"

#include <vector>

namespace engine {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
    ENGINE_TYPE(Light, Component)
public:
    Color _color{1.0f, 0.96f, 0.88f, 1};
    /// Multiplier of the colour; 1 is a clear day's sun.
    float _intensity = 1.0f;
    LightShadows _shadows = LightShadows::Soft;
    /// 0 no darkening .. 1 full shadow.
    float _shadowStrength = 0.8f;
    /// World units in front of the camera that receive shadows (20..60).
    float _shadowDistance = 30.0f;
    static void Reflect(Reflector<Light>& r) {
        r.Field("_color", &Light::_color).Field("_intensity", &Light::_intensity)
         .Field("_shadows", &Light::_shadows).Field("_shadowStrength", &Light::_shadowStrength)
         .Field("_shadowDistance", &Light::_shadowDistance);
    }

    /// Unit vector the light travels along (world).
    glm::vec3 Direction() const;
    /// The enabled light with the highest intensity; nullptr without one.
    static Light* Sun();
    static const std::vector<Light*>& All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

ENGINE_ENUM(engine::LightShadows, None, Hard, Soft)
