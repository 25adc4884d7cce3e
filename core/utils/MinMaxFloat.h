#pragma once
// A designer-set range of floats ({"Min": 0.5, "Max": 2}): random picks,
// clamping and mapping to and from a 0..1 ratio.
#include "engine/data/Reflect.h"

struct MinMaxFloat {
    float Min = 0;
    float Max = 0;

    /// Uniform in [Min, Max] from the game's random generator (a reversed
    /// range picks from the same interval).
    float RandomValue() const;
    /// Clamped into the range; a reversed range (Min > Max) clamps to the
    /// same interval as the ordered one.
    float Clamp(float value) const;
    /// Min + (Max - Min) * ratio, not clamped.
    float ValueByRatio(float ratio) const;
    /// (value - Min) / (Max - Min), not clamped; 0 for an empty range (Min == Max).
    float RatioByValue(float value) const;

    bool operator==(const MinMaxFloat&) const = default;
    static void Reflect(engine::Reflector<MinMaxFloat>& r) { r.Field("Min", &MinMaxFloat::Min).Field("Max", &MinMaxFloat::Max); }
};
