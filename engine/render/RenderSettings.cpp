/*
 * Holds the environment in one process-wide state behind static getters and setters, and works out
 * from it how much of a surface's colour the fog leaves. The state goes back to its initial values
 * through a listener on the runtime's reset.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct State {
    std::shared_ptr<Material> skybox;
    Color ambient{0.21f, 0.23f, 0.26f, 1};
    bool fog = false;
    FogMode mode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float density = 0.01f;
    float start = 0;
    float end = 300;
};
// Constructed on first use, so it is ready even for calls made during static initialisation.
State& S() {
    static State s;
    return s;
}
// The value is a pretext: initialising it registers the listener before any runtime is used.
const bool g_reset = [] {
    Runtime::AddResetListener([] { RenderSettings::Reset(); });
    return true;
}();
} // namespace

std::shared_ptr<Material> RenderSettings::GetSkybox() { return S().skybox; }
void RenderSettings::SetSkybox(std::shared_ptr<Material> m) { S().skybox = std::move(m); }
Color RenderSettings::GetAmbientLight() { return S().ambient; }
void RenderSettings::SetAmbientLight(Color c) { S().ambient = c; }
bool RenderSettings::GetFog() { return S().fog; }
void RenderSettings::SetFog(bool f) { S().fog = f; }
FogMode RenderSettings::GetFogMode() { return S().mode; }
void RenderSettings::SetFogMode(FogMode m) { S().mode = m; }
Color RenderSettings::GetFogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(Color c) { S().fogColor = c; }
float RenderSettings::GetFogDensity() { return S().density; }
// In the squared mode the sign would vanish, so -0.1 would fog as much as 0.1.
void RenderSettings::SetFogDensity(float d) { S().density = std::max(0.0f, d); }
float RenderSettings::GetFogStartDistance() { return S().start; }
void RenderSettings::SetFogStartDistance(float d) { S().start = d; }
float RenderSettings::GetFogEndDistance() { return S().end; }
void RenderSettings::SetFogEndDistance(float d) { S().end = d; }
// Assigning a fresh state also releases the skybox material held here.
void RenderSettings::Reset() { S() = State{}; }

float RenderSettings::FogFactor(float d) {
    const State& s = S();
    if (!s.fog) return 1;
    switch (s.mode) {
    case FogMode::Linear: {
        float span = s.end - s.start;
        // Avoids dividing by zero and gives a hard edge: with start and end both 50, 49 stays
        // clear and 50 is hidden.
        if (span <= 0) return d < s.start ? 1.0f : 0.0f;
        // With start 0 and end 300, distance 75 keeps 225 / 300 = 0.75 of the colour.
        return std::clamp((s.end - d) / span, 0.0f, 1.0f);
    }
    case FogMode::Exponential: return std::clamp(std::exp(-s.density * d), 0.0f, 1.0f);
    case FogMode::ExponentialSquared: {
        // Density 0.01 at distance 100 gives x = 1, leaving exp(-1), about 0.37.
        float x = s.density * d;
        return std::clamp(std::exp(-x * x), 0.0f, 1.0f);
    }
    }
    return 1;
}

} // namespace engine
