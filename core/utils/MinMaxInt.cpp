/*
 * Draws, clamps and maps whole numbers in a range, leaving rounding to MathUtils.
 */
#include "core/utils/MinMaxInt.h"

#include "core/utils/MathUtils.h"

#include "engine/math/Random.h"

#include <algorithm>

int MinMaxInt::RandomValue() const { return engine::Random::Default().Range(Min, Max); }

int MinMaxInt::Clamp(int value) const { return std::clamp(value, std::min(Min, Max), std::max(Min, Max)); }

int MinMaxInt::ValueByRatio(float ratio, ValueRoundType roundType) const {
    // For 1 to 4 at ratio 0.5 this is 2.5, which the default rounding turns into 2.
    return MathUtils::RoundToInt(Min + static_cast<double>(Max - Min) * ratio, roundType);
}

float MinMaxInt::RatioByValue(int value, ValueRoundType roundType) const {
    if (Max == Min) return 0.0f;
    // Converting before subtracting keeps a very wide range from overflowing int.
    const double ratio = (static_cast<double>(value) - Min) / (static_cast<double>(Max) - Min);
    return static_cast<float>(MathUtils::RoundToInt(ratio, roundType));
}
