#include "combat/attack/ImpactSounds.h"

#include "media/sound/PlaybackSettings.h"
#include "media/sound/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace {
// Its own sequence: the sound's variation never shifts the gameplay's random numbers.
engine::Random& VariationRandom() {
    static engine::Random random(0x1a7ac75u, 0x50u);
    return random;
}
} // namespace

float ImpactSounds::Volume(float strength, float variation) {
    // A light tap at 0.55, a knock-out blow at full volume, +-8% either way.
    float base = 0.55f + 0.45f * engine::Math::Clamp01(strength);
    return engine::Math::Clamp01(base * (1.0f + 0.08f * variation));
}

float ImpactSounds::Pitch(float timeScale, float variation) {
    // +-7% per hit; slow motion lowers it, to about 0.7 at a quarter speed.
    float slow = std::clamp(std::pow(std::max(timeScale, 0.01f), 0.25f), 0.6f, 1.0f);
    return (1.0f + 0.07f * variation) * slow;
}

void ImpactSounds::Play(const std::string& thud, float strength) {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    engine::Random& random = VariationRandom();
    float timeScale = engine::Time::TimeScale();
    auto layer = [&](const std::string& clip, float gain) {
        PlaybackSettings settings = PlaybackSettings::Default();
        settings._volume = Volume(strength, random.Range(-1.0f, 1.0f)) * gain;
        settings._pitch = Pitch(timeScale, random.Range(-1.0f, 1.0f));
        sounds->PlaySfx(clip, settings);
    };
    layer(thud, 1.0f);
    if (strength >= SlapFrom) layer(Slap, 0.8f);
    if (strength >= CrunchFrom) layer(Crunch, 0.9f);
}
