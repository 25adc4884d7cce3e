#pragma once
// Designer data of a particle effect (hits, blood, sparks, dust):
//   {"type": "ParticleSystemSettings", "fields": {"_duration": 0.5, "_looping": false,
//     "_startLifetime": {"min": 0.3, "max": 0.6}, "_startSpeed": 4, "_startSize": 0.1,
//     "_startColor": {"min": "#FF2020", "max": "#A00000"}, "_gravityModifier": 1,
//     "_rateOverTime": 0, "_bursts": [{"time": 0, "count": 30}],
//     "_shape": {"type": "Cone", "angle": 30, "radius": 0.05},
//     "_sizeOverLifetime": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
//     "_colorOverLifetime": {"keys": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}]}}}
// Ranges are a number or {"min": a, "max": b}; each particle draws its value
// uniformly between them. Colour ranges are a colour or {"min": c, "max": d}.
#include "engine/data/Asset.h"
#include "engine/render/FieldCodecs.h"
#include "engine/render/Gradient.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}
    ParticleRange(float a, float b) : min(a), max(b) {}
};

struct ParticleColorRange {
    Color min = Color::white, max = Color::white;
};

struct ParticleBurst {
    float time = 0;   ///< seconds into each cycle of the effect
    int count = 10;
    /// How many times it fires (0: every interval for as long as the effect emits).
    int cycles = 1;
    float interval = 0.01f;
    static void Reflect(Reflector<ParticleBurst>& r) {
        r.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count)
         .Field("cycles", &ParticleBurst::cycles).Field("interval", &ParticleBurst::interval);
    }
};

enum class ParticleShapeType {
    Point,      ///< from the origin along +Z
    Cone,       ///< from a disc of `radius` on the local XY plane, spreading `angle` degrees around +Z
    Sphere,     ///< from inside a ball of `radius`, outwards
    Hemisphere, ///< the half of the ball in front (+Z)
};

struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float angle = 25;   ///< degrees, cone half-angle
    float radius = 1;   ///< world units
    static void Reflect(Reflector<ParticleShape>& r) {
        r.Field("type", &ParticleShape::type).Field("angle", &ParticleShape::angle).Field("radius", &ParticleShape::radius);
    }
};

enum class ParticleSimulationSpace {
    Local, ///< particles move with the effect's transform
    World, ///< particles stay where they were emitted
};

class ParticleSystemSettings : public Asset {
    ENGINE_TYPE(ParticleSystemSettings, Asset)
public:
    /// Seconds of one cycle of emission.
    float _duration = 5;
    bool _looping = true;
    /// Seconds after Play before anything is emitted.
    float _startDelay = 0;
    ParticleRange _startLifetime{5};
    /// World units per second along the emission direction.
    ParticleRange _startSpeed{5};
    /// Billboard edge length, world units.
    ParticleRange _startSize{1};
    /// Billboard roll, degrees.
    ParticleRange _startRotation{0};
    ParticleColorRange _startColor;
    /// Multiplier of gravity (9.81 m/s^2 down); 0 floats, 1 falls like a stone.
    float _gravityModifier = 0;
    ParticleSimulationSpace _simulationSpace = ParticleSimulationSpace::Local;
    /// Run on game time scaled by the time scale (false) or on real time.
    bool _useUnscaledTime = false;
    bool _playOnAwake = true;
    int _maxParticles = 1000;
    /// Particles per second while emitting.
    float _rateOverTime = 10;
    std::vector<ParticleBurst> _bursts;
    ParticleShape _shape;
    /// Multiplier of the start size over the particle's life (0..1); empty: 1.
    AnimationCurve _sizeOverLifetime;
    /// Multiplier of the start colour over the particle's life; empty: white.
    Gradient _colorOverLifetime;
    /// Billboard material; empty: a soft additive dot.
    std::shared_ptr<Material> _material;
    /// Seed of the effect's own random numbers (0: one per effect, in creation order).
    uint32_t _randomSeed = 0;

    static void Reflect(Reflector<ParticleSystemSettings>& r);
    /// The built-in settings of a system without any.
    static std::shared_ptr<ParticleSystemSettings> Default();
};

template <> struct FieldCodec<ParticleRange> {
    static bool Read(const nlohmann::json& v, ParticleRange& out, ReadContext& ctx) {
        if (v.is_number()) { out = ParticleRange(v.get<float>()); return true; }
        if (v.is_object() && v.contains("min") && v.contains("max") && v["min"].is_number() && v["max"].is_number()) {
            out = ParticleRange(v["min"].get<float>(), v["max"].get<float>());
            return true;
        }
        ctx.Error("expected a number or {\"min\": a, \"max\": b}");
        return false;
    }
    static nlohmann::json Write(const ParticleRange& r, WriteContext&) {
        if (r.min == r.max) return r.min;
        return {{"min", r.min}, {"max", r.max}};
    }
};

template <> struct FieldCodec<ParticleColorRange> {
    static bool Read(const nlohmann::json& v, ParticleColorRange& out, ReadContext& ctx) {
        if (v.is_object()) {
            if (!v.contains("min") || !v.contains("max")) { ctx.Error("expected {\"min\": colour, \"max\": colour}"); return false; }
            return FieldCodec<Color>::Read(v["min"], out.min, ctx) && FieldCodec<Color>::Read(v["max"], out.max, ctx);
        }
        if (!FieldCodec<Color>::Read(v, out.min, ctx)) return false;
        out.max = out.min;
        return true;
    }
    static nlohmann::json Write(const ParticleColorRange& r, WriteContext& ctx) {
        if (r.min == r.max) return FieldCodec<Color>::Write(r.min, ctx);
        return {{"min", FieldCodec<Color>::Write(r.min, ctx)}, {"max", FieldCodec<Color>::Write(r.max, ctx)}};
    }
};

} // namespace engine

ENGINE_ENUM(engine::ParticleShapeType, Point, Cone, Sphere, Hemisphere)
ENGINE_ENUM(engine::ParticleSimulationSpace, Local, World)
