#pragma once
// What to spawn as an effect and how long it lives.
#include "engine/core/TypeInfo.h"

#include <memory>

namespace engine {
class ParticleSystem;
class Template;
} // namespace engine

struct EffectSpawnInfo {
    /// An effect placed in the scene (used as a marker, or copied), or none.
    engine::ParticleSystem* SourceEffect = nullptr;
    /// An effect template, used when SourceEffect is none.
    std::shared_ptr<engine::Template> SourceEffectTemplate;
    /// Leave the spawned effect under the parent it was placed in; false moves
    /// it under the level's spawn root.
    bool UseSourceTransform = true;
    bool ShouldAutoDestroy = true;
    /// Seconds before an auto-destroyed effect goes back to its pool.
    float LifeTime = 5;
    /// Count LifeTime in real time (slow motion does not lengthen it).
    bool IsUnscaled = false;

    bool HasSource() const { return SourceEffect || SourceEffectTemplate; }
    static void Reflect(engine::Reflector<EffectSpawnInfo>& r);
};
