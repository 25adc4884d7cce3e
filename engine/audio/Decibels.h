#pragma once
// Conversions between mixer decibels and linear gain. Mixer parameters live
// in [-80, +20] dB; -80 dB (and anything below) is treated as silence so a
// switched-off group really is quiet rather than merely 10^-4.
namespace engine::Decibels {

inline constexpr float Silence = -80.0f; // dB; the bottom of every mixer parameter
inline constexpr float MaxBoost = 20.0f; // dB; the top (a gain of 10)

/// 10^(dB/20); 0 at or below Silence. 0 dB gives 1, -6.02 dB about 0.5.
float ToLinear(float decibels);
/// 20·log10(gain), clamped to [Silence, MaxBoost]; 0 (or less) gives Silence.
float FromLinear(float gain);
/// Clamps a parameter value into [Silence, MaxBoost].
float Clamp(float decibels);

} // namespace engine::Decibels
