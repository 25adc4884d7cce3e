/*
 * Converts between decibels and linear gain so that out-of-range and NaN input still gives a
 * usable value.
 */
#include "engine/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace engine::Decibels {

float ToLinear(float decibels) {
    if (!(decibels > Silence)) return 0.0f; // NaN reads as silence too
    return std::pow(10.0f, std::min(decibels, MaxBoost) / 20.0f);
}

float FromLinear(float gain) {
    if (!(gain > 0.0f)) return Silence;
    return Clamp(20.0f * std::log10(gain));
}

float Clamp(float decibels) {
    // std::clamp would pass NaN through, so it is caught first.
    if (std::isnan(decibels)) return Silence;
    return std::clamp(decibels, Silence, MaxBoost);
}

} // namespace engine::Decibels
