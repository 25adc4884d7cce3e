/*
 * Reads and writes the global fog settings and blends from the current ones to a target over time.
 * ApplyFog either sets the target at once or runs a tween from 0 to 1 whose setter mixes both
 * configurations and hands the result to Set. All calls share one tween tag.
 */
#include "core/utils/RendererUtils.h"

#include "engine/data/Reflect.h"
#include "engine/math/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tween.h"

void FogConfiguration::Reflect(engine::Reflector<FogConfiguration>& r) {
    r.Field("IsFog", &FogConfiguration::IsFog)
        .Field("Color", &FogConfiguration::Color)
        .Field("Mode", &FogConfiguration::Mode)
        .Field("Density", &FogConfiguration::Density)
        .Field("Start", &FogConfiguration::Start)
        .Field("End", &FogConfiguration::End);
}

FogConfiguration RendererUtils::CurrentFogConfiguration() {
    using engine::RenderSettings;
    FogConfiguration c;
    c.IsFog = RenderSettings::GetFog();
    c.Color = RenderSettings::GetFogColor();
    c.Mode = RenderSettings::GetFogMode();
    c.Density = RenderSettings::GetFogDensity();
    c.Start = RenderSettings::GetFogStartDistance();
    c.End = RenderSettings::GetFogEndDistance();
    return c;
}

namespace {
void Set(const FogConfiguration& c) {
    using engine::RenderSettings;
    RenderSettings::SetFog(c.IsFog);
    // With fog off the other settings keep their old values, and CurrentFogConfiguration goes on
    // reporting them.
    if (!c.IsFog) return;
    RenderSettings::SetFogColor(c.Color);
    RenderSettings::SetFogMode(c.Mode);
    RenderSettings::SetFogDensity(c.Density);
    RenderSettings::SetFogStartDistance(c.Start);
    RenderSettings::SetFogEndDistance(c.End);
}
int g_fogBlendTarget = 0; // tween target tag: a new blend replaces the running one
} // namespace

void RendererUtils::ApplyFog(const FogConfiguration& target, float time) {
    // Comes before both paths, or a running blend would go on overwriting the new target. The next
    // blend then starts from whatever mix the old one had reached.
    engine::Tween::Kill(&g_fogBlendTarget);
    FogConfiguration start = CurrentFogConfiguration();
    // On and off have no state in between, so a change of IsFog ignores the time.
    if (time <= 0 || target.IsFog != start.IsFog) {
        Set(target);
        return;
    }
    // Held by shared_ptr because both lambdas use the same value after this call has returned.
    auto progress = std::make_shared<float>(0.0f);
    engine::Tween::To([progress] { return *progress; },
                      [progress, start, target](float v) {
                          *progress = v;
                          // Starting from the target makes its Mode apply from the first step,
                          // while the rest moves gradually: density 0.01 to 0.03 is 0.02 at v =
                          // 0.5.
                          FogConfiguration c = target;
                          c.Color = engine::Color::Lerp(start.Color, target.Color, v);
                          c.Density = engine::Math::Lerp(start.Density, target.Density, v);
                          c.Start = engine::Math::Lerp(start.Start, target.Start, v);
                          c.End = engine::Math::Lerp(start.End, target.End, v);
                          Set(c);
                      },
                      1.0f, time)
        .SetEase(engine::Ease::Linear)
        .SetTarget(&g_fogBlendTarget);
}
