/*
 * Ties the JSON keys of a particle effect's asset to the members that hold them, and supplies one
 * shared settings object for effects without their own. Values pass through the field codecs, so a
 * plain number for a range ends up as equal `min` and `max`.
 */
#include "engine/render/ParticleSystemSettings.h"

ENGINE_REGISTER(engine::ParticleSystemSettings)

namespace engine {

// The strings are the keys in asset files: renaming one cuts off data saved under the old name,
// while the C++ member can change freely. A new member needs an entry here to be loaded from an
// asset.
void ParticleSystemSettings::Reflect(Reflector<ParticleSystemSettings>& r) {
    r.Field("_duration", &ParticleSystemSettings::_duration)
        .Field("_looping", &ParticleSystemSettings::_looping)
        .Field("_startDelay", &ParticleSystemSettings::_startDelay)
        .Field("_startLifetime", &ParticleSystemSettings::_startLifetime)
        .Field("_startSpeed", &ParticleSystemSettings::_startSpeed)
        .Field("_startSize", &ParticleSystemSettings::_startSize)
        .Field("_startRotation", &ParticleSystemSettings::_startRotation)
        .Field("_startColor", &ParticleSystemSettings::_startColor)
        .Field("_gravityModifier", &ParticleSystemSettings::_gravityModifier)
        .Field("_simulationSpace", &ParticleSystemSettings::_simulationSpace)
        .Field("_useUnscaledTime", &ParticleSystemSettings::_useUnscaledTime)
        .Field("_playOnAwake", &ParticleSystemSettings::_playOnAwake)
        .Field("_maxParticles", &ParticleSystemSettings::_maxParticles)
        .Field("_rateOverTime", &ParticleSystemSettings::_rateOverTime)
        .Field("_bursts", &ParticleSystemSettings::_bursts)
        .Field("_shape", &ParticleSystemSettings::_shape)
        .Field("_sizeOverLifetime", &ParticleSystemSettings::_sizeOverLifetime)
        .Field("_colorOverLifetime", &ParticleSystemSettings::_colorOverLifetime)
        .Field("_material", &ParticleSystemSettings::_material)
        .Field("_randomSeed", &ParticleSystemSettings::_randomSeed);
}

std::shared_ptr<ParticleSystemSettings> ParticleSystemSettings::Default() {
    // Built on the first call and kept until the program ends. Callers share the one object, so
    // changing it through one pointer changes it for them all.
    static auto d = [] {
        auto s = std::make_shared<ParticleSystemSettings>();
        s->SetName("Default");
        return s;
    }();
    return d;
}

} // namespace engine
