/*
 * Lists the environment's designer fields for reflection and copies them into the global
 * RenderSettings when Apply is called.
 */
#include "engine/render/EnvironmentSettings.h"

#include "engine/render/RenderSettings.h"

ENGINE_REGISTER(engine::EnvironmentSettings)

namespace engine {

void EnvironmentSettings::Reflect(Reflector<EnvironmentSettings>& r) {
    r.Field("_skybox", &EnvironmentSettings::_skybox)
        .Field("_ambientLight", &EnvironmentSettings::_ambientLight)
        .Field("_fog", &EnvironmentSettings::_fog)
        .Field("_fogMode", &EnvironmentSettings::_fogMode)
        .Field("_fogColor", &EnvironmentSettings::_fogColor)
        .Field("_fogDensity", &EnvironmentSettings::_fogDensity)
        .Field("_fogStartDistance", &EnvironmentSettings::_fogStartDistance)
        .Field("_fogEndDistance", &EnvironmentSettings::_fogEndDistance);
}

void EnvironmentSettings::Apply() const {
    RenderSettings::SetSkybox(_skybox);
    RenderSettings::SetAmbientLight(_ambientLight);
    RenderSettings::SetFog(_fog);
    // With fog off the remaining fog values in RenderSettings stay as they were, so turning fog on
    // there later brings back the previous mode, colour and distances rather than the ones stored
    // in this asset.
    if (!_fog) return;
    RenderSettings::SetFogMode(_fogMode);
    RenderSettings::SetFogColor(_fogColor);
    RenderSettings::SetFogDensity(_fogDensity);
    RenderSettings::SetFogStartDistance(_fogStartDistance);
    RenderSettings::SetFogEndDistance(_fogEndDistance);
}

} // namespace engine
