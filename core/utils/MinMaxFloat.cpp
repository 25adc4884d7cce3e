/*
 * Draws from a float range, clamps to it and maps it to and from ratios.
 */
#include "core/utils/MinMaxFloat.h"

#include "engine/math/Random.h"

#include <algorithm>

float MinMaxFloat::RandomValue() const { return engine::Random::Default().Range(Min, Max); }

// std::clamp requires its low bound not to exceed the high one.
float MinMaxFloat::Clamp(float value) const { return std::clamp(value, std::min(Min, Max), std::max(Min, Max)); }

float MinMaxFloat::ValueByRatio(float ratio) const { return Min + (Max - Min) * ratio; }

float MinMaxFloat::RatioByValue(float value) const {
    const float span = Max - Min;
    return span == 0 ? 0.0f : (value - Min) / span;
}
