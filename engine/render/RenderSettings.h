#pragma once
// The scene's environment, read and written by game code at run time: the
// skybox, the ambient light and the fog. A level applies its location's
// values at once (EnvironmentSettings::Apply); fog blends can set them each
// frame. Reset to the defaults below when a runtime starts.
#include "engine/render/FogMode.h"
#include "engine/render/Material.h"

#include <memory>

namespace engine {

class RenderSettings {
public:
    /// A Skybox-shader material; nullptr draws cameras' background colour.
    static std::shared_ptr<Material> GetSkybox();
    static void SetSkybox(std::shared_ptr<Material> skybox);

    /// Light that reaches every surface from all around (default dark grey-blue 0.21, 0.23, 0.26).
    static Color GetAmbientLight();
    static void SetAmbientLight(Color color);

    static bool GetFog();
    static void SetFog(bool enabled);
    static FogMode GetFogMode();
    static void SetFogMode(FogMode mode);
    static Color GetFogColor();
    static void SetFogColor(Color color);
    /// For the exponential modes, per world unit (0.01 light haze .. 0.1 thick).
    static float GetFogDensity();
    static void SetFogDensity(float density);
    /// For linear fog: where it starts and where it hides everything, world units.
    static float GetFogStartDistance();
    static void SetFogStartDistance(float distance);
    static float GetFogEndDistance();
    static void SetFogEndDistance(float distance);

    /// The share of a surface's colour left at `distance` by the current fog (1 without fog).
    static float FogFactor(float distance);

    /// Back to the defaults (no skybox, no fog).
    static void Reset();
};

} // namespace engine
