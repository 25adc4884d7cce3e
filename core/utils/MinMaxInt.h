#pragma once
// A designer-set range of ints ({"Min": 1, "Max": 4}).
#include "core/utils/ValueRoundType.h"

#include "engine/data/Reflect.h"

struct MinMaxInt {
    int Min = 0;
    int Max = 0;

    /// Uniform in [Min, Max), Max excluded; Min when the range is empty (Max <= Min).
    int RandomValue() const;
    /// Clamped into [Min, Max]; a reversed range clamps to the same interval
    /// as the ordered one.
    int Clamp(int value) const;
    /// Min + (Max - Min) * ratio, rounded.
    int ValueByRatio(float ratio, ValueRoundType roundType = ValueRoundType::Round) const;
    /// (value - Min) / (Max - Min), rounded to a whole number and returned as
    /// a float; 0 for an empty range (Min == Max).
    float RatioByValue(int value, ValueRoundType roundType = ValueRoundType::Round) const;

    bool operator==(const MinMaxInt&) const = default;
    static void Reflect(engine::Reflector<MinMaxInt>& r) { r.Field("Min", &MinMaxInt::Min).Field("Max", &MinMaxInt::Max); }
};
