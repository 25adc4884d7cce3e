#pragma once
// A colour ramp over 0..1 (particle colour over lifetime, sky bands):
// linear between keys, held past the ends. No keys reads as white.
//   {"keys": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": "#FFFFFF00"}]}
#include "engine/render/FieldCodecs.h"

#include <vector>

namespace engine {

struct GradientKey {
    float time = 0;  ///< 0..1
    Color color = Color::white;
    static void Reflect(Reflector<GradientKey>& r) { r.Field("time", &GradientKey::time).Field("color", &GradientKey::color); }
};

struct Gradient {
    std::vector<GradientKey> keys; ///< in time order
    Color Evaluate(float t) const;
    bool IsEmpty() const { return keys.empty(); }
    static void Reflect(Reflector<Gradient>& r) { r.Field("keys", &Gradient::keys); }
};

} // namespace engine
