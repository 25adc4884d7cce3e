#pragma once
// A particle effect: emits camera-facing billboards by its settings and
// moves them on game time (or real time) in the render phase of each frame
// (RenderSystem runs ParticleSystem::UpdateAll), so effects also run in
// headless games.
//
// Play/Stop/Clear act on the effect and, by default, on every effect in its
// children, as designers build one effect out of several systems.
#include "engine/core/Component.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystemSettings.h"

#include <memory>
#include <vector>

namespace engine {

struct Particle {
    glm::vec3 position{0}; ///< in the simulation space
    glm::vec3 velocity{0};
    Color startColor = Color::white;
    float startSize = 1;
    float rotation = 0; ///< degrees
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
    ENGINE_TYPE(ParticleSystem, Component)
public:
    std::shared_ptr<ParticleSystemSettings> _settings;
    static void Reflect(Reflector<ParticleSystem>& r) { r.Field("_settings", &ParticleSystem::_settings); }

    const ParticleSystemSettings& Settings() const;
    void SetSettings(std::shared_ptr<ParticleSystemSettings> settings) { _settings = std::move(settings); }

    /// Starts emitting from the beginning of a cycle; a playing effect goes on unchanged.
    void Play(bool withChildren = true);
    /// Stops emitting; live particles finish their lives unless `clear`.
    void Stop(bool withChildren = true, bool clear = false);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Playing: emitting, or finishing a non-looping cycle's particles. False after Stop.
    bool IsPlaying() const { return _playing; }
    /// Within a cycle's emission time.
    bool IsEmitting() const;
    /// Playing or with live particles (in the children too, by default).
    bool IsAlive(bool withChildren = true) const;
    bool IsStopped() const { return !_playing && _particles.empty(); }
    /// Seconds since Play, into the current cycle.
    float GetTime() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }

    /// Advances the effect by `seconds` (what UpdateAll does each frame).
    void Simulate(float seconds);
    /// Billboard colour and size of particle `p` now.
    Color ParticleColor(const Particle& p) const;
    float ParticleSize(const Particle& p) const;
    /// Particle position in world space.
    glm::vec3 WorldPosition(const Particle& p) const;

    /// Advances every enabled effect: game-time ones by `gameDelta`, the
    /// others by `realDelta` seconds.
    static void UpdateAll(float gameDelta, float realDelta);
    static const std::vector<ParticleSystem*>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<ParticleSystem*> Targets(bool withChildren) const;
    void EmitOne();
    void Seed();
    void FireBursts(float from, float to);

    std::vector<Particle> _particles;
    Random _random;
    bool _seeded = false;
    uint32_t _order = 0; ///< creation order, for effects without a seed of their own
    bool _playing = false;
    bool _autoPlayPending = false; ///< play-on-awake waits for the first update, after set-up code ran
    float _time = 0;       ///< seconds since Play, including the start delay
    float _emitCarry = 0;  ///< fraction of a particle owed by the rate
    float _burstClock = -1; ///< emission time up to which bursts have fired
};

} // namespace engine
