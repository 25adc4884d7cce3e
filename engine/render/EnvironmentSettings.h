#pragma once
// Designer data for a scene's environment (a location's sky, ambient light
// and fog); Apply puts it into RenderSettings.
//   {"type": "EnvironmentSettings", "fields": {"_skybox": "Materials/SkyDay",
//    "_ambientLight": "#4A5060", "_fog": true, "_fogMode": "Linear",
//    "_fogColor": "#B8C8D8", "_fogStartDistance": 10, "_fogEndDistance": 60}}
#include "engine/data/Asset.h"
#include "engine/render/FogMode.h"
#include "engine/render/Material.h"

namespace engine {

class EnvironmentSettings : public Asset {
    ENGINE_TYPE(EnvironmentSettings, Asset)
public:
    std::shared_ptr<Material> _skybox;
    Color _ambientLight{0.21f, 0.23f, 0.26f, 1};
    bool _fog = false;
    FogMode _fogMode = FogMode::ExponentialSquared;
    Color _fogColor{0.5f, 0.5f, 0.5f, 1};
    float _fogDensity = 0.01f;
    float _fogStartDistance = 0;
    float _fogEndDistance = 300;
    static void Reflect(Reflector<EnvironmentSettings>& r);

    /// Sets skybox, ambient light and fog at once (fog values only when _fog is on).
    void Apply() const;
};

} // namespace engine
