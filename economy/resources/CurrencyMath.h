#pragma once
// Currency sums stay inside the 32-bit range: a huge grant tops out at the
// largest balance instead of wrapping round to a negative one.
#include <cstdint>
#include <limits>

namespace CurrencyMath {

inline int32_t Saturate(int64_t value) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value < lo ? lo : value > hi ? hi : value);
}

inline int32_t SaturatingAdd(int32_t balance, int64_t delta) { return Saturate(static_cast<int64_t>(balance) + delta); }

} // namespace CurrencyMath
