#pragma once
// The sound of a blow landing, built from layers by its strength: every hit
// thuds (the attack's own clip), a solid one adds a slap, a strong one (at the
// level's knock-out strength) a crunch. Each layer gets its own small pitch
// and volume variation, so a flurry never sounds like one clip repeated, and
// in slow motion the whole impact plays lower.
//
//   ImpactSounds::Play("hit_1", info.Force * info.ForceMultiplier / level->MinForce());
#include <string>

class ImpactSounds {
public:
    /// Clip names of the added layers.
    static constexpr const char* Slap = "hit_slap";
    static constexpr const char* Crunch = "hit_crunch";
    /// Strength (hit strength / knock-out strength) from which each layer joins.
    static constexpr float SlapFrom = 0.6f;
    static constexpr float CrunchFrom = 1.0f;

    /// Plays the layers for `strength`; nothing without a sound manager.
    static void Play(const std::string& thud, float strength);

    /// One layer's volume and pitch for a strength, with `variation` in -1..1.
    static float Volume(float strength, float variation);
    static float Pitch(float timeScale, float variation);
};
