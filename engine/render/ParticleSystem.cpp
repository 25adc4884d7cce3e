/*
 * Emits, moves and ages particles for the enabled systems, which a shared registry lists.
 * UpdateAll calls Simulate on them with game or real time; Simulate settles auto-play, ages and
 * moves the living, then emits by rate and by bursts. Every new particle goes through Emit, which
 * seeds the random numbers first, and then EmitOne. _time counts from Play with the start delay
 * included, while _burstClock marks how far bursts have been fired.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

ENGINE_REGISTER(engine::ParticleSystem)

namespace engine {
namespace {
constexpr float kGravity = 9.81f;

std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
uint32_t& SeedCounter() {
    static uint32_t n = 0;
    return n;
}
const bool g_reset = [] {
    Runtime::AddResetListener([] {
        Registry().clear();
        // Creation numbers start over after a reset, so systems without an explicit seed repeat
        // their particles if created in the same order.
        SeedCounter() = 0;
    });
    return true;
}();

// Equal bounds draw no random number, so turning a constant into a range shifts the values that
// follow for the same seed.
float Pick(Random& r, const ParticleRange& range) { return range.min == range.max ? range.min : r.Range(range.min, range.max); }
} // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

const ParticleSystemSettings& ParticleSystem::Settings() const {
    return _settings ? *_settings : *ParticleSystemSettings::Default();
}

void ParticleSystem::Awake() {
    if (!_order) _order = ++SeedCounter();
}

// Seeded at the first emission, when the settings are surely in place: an
// explicit seed always gives the same particles, else the creation order picks one.
void ParticleSystem::Seed() {
    if (_seeded) return;
    if (!_order) _order = ++SeedCounter();
    uint32_t seed = Settings()._randomSeed;
    _random = seed ? Random(seed) : Random(0x9E3779B9ull * _order, _order);
    _seeded = true;
}

void ParticleSystem::OnEnable() {
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // Decided at the first update, so code that adds the component and then
    // gives it settings gets the settings' choice.
    _autoPlayPending = true;
}

void ParticleSystem::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    _playing = false;
    _particles.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    return GetSceneObject()->GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->_autoPlayPending = false;
        // A playing system is left alone; to restart it, call Stop first.
        if (p->_playing) continue;
        p->_playing = true;
        p->_time = 0;
        p->_emitCarry = 0;
        // Before 0, so that bursts at time 0 still count as unfired if a start delay holds them
        // back.
        p->_burstClock = -1;
        // A burst at time 0 fires on Play, so a one-shot hit effect shows on its first frame.
        if (p->Settings()._startDelay <= 0) {
            p->FireBursts(-1, 0);
            p->_burstClock = 0;
        }
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* p : Targets(withChildren)) {
        p->_playing = false;
        if (clear) p->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* p : Targets(withChildren)) p->_particles.clear();
}

bool ParticleSystem::IsEmitting() const {
    if (!_playing) return false;
    const auto& s = Settings();
    return s._looping || _time - s._startDelay < s._duration;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* p : Targets(withChildren))
        if (p->_playing || !p->_particles.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    Seed();
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const auto& s = Settings();
    // Particles over the limit are dropped, not held for later.
    if (static_cast<int>(_particles.size()) >= std::max(0, s._maxParticles)) return;
    glm::vec3 pos(0), dir(0, 0, 1);
    const auto& shape = s._shape;
    switch (shape.type) {
    case ParticleShapeType::Point: break;
    case ParticleShapeType::Cone: {
        glm::vec2 d = _random.InsideUnitCircle();
        // The lean per unit of depth: 45 degrees gives 1, so a rim particle can head along (1, 0,
        // 1). The clamp at 89 keeps the tangent finite and positive.
        float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.0f)));
        pos = glm::vec3(d * shape.radius, 0);
        // Particles from the rim lean out by the full angle, from the centre go straight.
        glm::vec2 lean = shape.radius > 0 ? d : _random.InsideUnitCircle();
        dir = glm::normalize(glm::vec3(lean * spread, 1));
        break;
    }
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Hemisphere: {
        glm::vec3 p = _random.InsideUnitSphere();
        // A point almost at the centre has no usable direction, so a random one is drawn.
        glm::vec3 d = glm::length(p) > 1e-5f ? glm::normalize(p) : _random.OnUnitSphere();
        // Position and direction flip together so the particle still moves outwards.
        if (shape.type == ParticleShapeType::Hemisphere && d.z < 0) { d.z = -d.z; p.z = -p.z; }
        pos = p * shape.radius;
        dir = d;
        break;
    }
    }
    Particle particle;
    float speed = Pick(_random, s._startSpeed);
    if (s._simulationSpace == ParticleSimulationSpace::World) {
        particle.position = GetTransform()->TransformPoint(pos);
        particle.velocity = GetTransform()->TransformDirection(dir) * speed;
    } else {
        particle.position = pos;
        particle.velocity = dir * speed;
    }
    // Kept above zero, since age is divided by lifetime for colour and size.
    particle.lifetime = std::max(1e-3f, Pick(_random, s._startLifetime));
    particle.startSize = Pick(_random, s._startSize);
    particle.rotation = Pick(_random, s._startRotation);
    const auto& c = s._startColor;
    particle.startColor = c.min == c.max ? c.min : Color::Lerp(c.min, c.max, _random.Value());
    _particles.push_back(particle);
}

// Fires the bursts whose times fall in (from, to] of the emission clock.
void ParticleSystem::FireBursts(float from, float to) {
    const auto& s = Settings();
    float duration = std::max(1e-3f, s._duration);
    for (const auto& b : s._bursts) {
        float interval = std::max(1e-3f, b.interval);
        // A count of 0 or less means repeating until the loop ends; the interval floor makes t
        // grow so the break below is reached.
        int cycles = b.cycles <= 0 ? std::numeric_limits<int>::max() : b.cycles;
        // Each loop of the effect restarts its bursts.
        float loopStart = s._looping ? std::floor(std::max(0.0f, from) / duration) * duration : 0;
        // Starts at the loop containing from: with a looping duration of 5, from 9.9 and to 10.1,
        // the loops at 5 and 10 are walked and a burst at time 0 fires at 10.
        for (; loopStart <= to; loopStart += duration) {
            for (int k = 0; k < cycles; ++k) {
                float t = loopStart + b.time + k * interval;
                // A burst due exactly at the loop's end is left out, as that moment belongs to the
                // next loop.
                if (t > to || t >= loopStart + duration) break;
                if (t > from) Emit(b.count);
            }
            if (!s._looping) break;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    const auto& s = Settings();
    if (_autoPlayPending) {
        _autoPlayPending = false;
        // Without children, because each system decides on its own first update.
        if (s._playOnAwake && !_playing) Play(false);
    }
    // Age and move what lives, then emit: new particles start this frame at age 0.
    glm::vec3 gravity(0, -kGravity * s._gravityModifier, 0);
    // Gravity is a world direction, but local particles are stored in the transform's axes.
    if (s._simulationSpace == ParticleSimulationSpace::Local && s._gravityModifier != 0)
        gravity = GetTransform()->InverseTransformDirection(gravity);
    for (size_t i = 0; i < _particles.size();) {
        Particle& p = _particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so the moved one is aged next; the
            // order of particles is not kept.
            p = _particles.back();
            _particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (_playing && dt > 0) {
        float before = _time - s._startDelay;
        _time += dt;
        float after = _time - s._startDelay;
        if (after > 0) {
            // Just the part of the frame inside the emission window counts: with a delay of 1 s, a
            // step from 0.95 to 1.05 emits for 0.05 s.
            float emitFrom = std::max(0.0f, before), emitTo = s._looping ? after : std::min(after, s._duration);
            if (emitTo > emitFrom) {
                // Fractions carry over: 10 per second at 60 frames adds about 0.167 a frame, so
                // one particle comes every sixth frame.
                _emitCarry += (emitTo - emitFrom) * std::max(0.0f, s._rateOverTime);
                // Summed frame steps fall a hair short of whole particles (60/s at 1/60 s).
                int n = static_cast<int>(_emitCarry + 1e-4f);
                _emitCarry -= static_cast<float>(n);
                Emit(n);
            }
            // After Play without a delay the clock is already 0, which keeps the bursts at time 0
            // from firing twice.
            if (emitTo > _burstClock) {
                FireBursts(_burstClock, emitTo);
                _burstClock = emitTo;
            }
        }
    }
    // A one-shot ends itself once its time is up and its last particle is gone, which is when
    // IsAlive turns false.
    if (_playing && !s._looping && _time - s._startDelay >= s._duration && _particles.empty()) _playing = false;
}

Color ParticleSystem::ParticleColor(const Particle& p) const {
    const auto& g = Settings()._colorOverLifetime;
    // Simulate removes a particle once its age reaches its lifetime, so for living ones the ratio
    // stays below 1.
    return g.IsEmpty() ? p.startColor : p.startColor * g.Evaluate(p.age / p.lifetime);
}

float ParticleSystem::ParticleSize(const Particle& p) const {
    const auto& c = Settings()._sizeOverLifetime;
    return c.KeyCount() == 0 ? p.startSize : p.startSize * c.Evaluate(p.age / p.lifetime);
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (Settings()._simulationSpace == ParticleSimulationSpace::World) return p.position;
    return GetTransform()->TransformPoint(p.position);
}

void ParticleSystem::UpdateAll(float gameDelta, float realDelta) {
    std::vector<ParticleSystem*> all = Registry(); // a finished effect may be destroyed by a listener later
    for (ParticleSystem* p : all)
        if (!p->IsDestroyed()) p->Simulate(p->Settings()._useUnscaledTime ? realDelta : gameDelta);
}

} // namespace engine
