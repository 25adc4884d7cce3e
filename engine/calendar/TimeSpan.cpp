/*
 * Keeps span arithmetic inside int64 by clamping to its ends. The floating-point factories all go
 * through FromUnits, while the operators detect overflow and pick the end that was passed.
 * ToString splits the magnitude into fields by division and remainder.
 */
#include "engine/calendar/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {
namespace {
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TimeSpan FromUnits(double value, int64_t ticksPerUnit) {
    // NaN fails both range tests below and would reach the integer cast, which is undefined for
    // it.
    if (std::isnan(value)) return TimeSpan::Zero();
    const double ticks = std::round(value * double(ticksPerUnit));
    // 2^63 is exactly representable; anything at or past it saturates.
    if (ticks >= 9223372036854775808.0) return TimeSpan(kMax);
    if (ticks <= -9223372036854775808.0) return TimeSpan(kMin);
    return TimeSpan(int64_t(ticks));
}
} // namespace

TimeSpan TimeSpan::FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double v) { return FromUnits(v, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double v) { return FromUnits(v, TicksPerDay); }

TimeSpan TimeSpan::Duration() const {
    // Negating the minimum would overflow, as the positive range ends one tick sooner.
    if (_ticks == kMin) return TimeSpan(kMax);
    return TimeSpan(_ticks < 0 ? -_ticks : _ticks);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t r;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    if (__builtin_add_overflow(a._ticks, b._ticks, &r)) return TimeSpan(b._ticks > 0 ? kMax : kMin);
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t r;
    // Taking away a negative b can only run past the top, a positive one only past the bottom.
    if (__builtin_sub_overflow(a._ticks, b._ticks, &r)) return TimeSpan(b._ticks < 0 ? kMax : kMin);
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a) { return a._ticks == kMin ? TimeSpan(kMax) : TimeSpan(-a._ticks); }

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so the most negative span prints too.
    const bool negative = _ticks < 0;
    const uint64_t t = negative ? 0 - uint64_t(_ticks) : uint64_t(_ticks);
    // For 36 h 30 m 5.5 s this gives days 1, hours 12, minutes 30, seconds 5 and fraction 5000000,
    // printed as "1.12:30:05.5000000".
    const uint64_t days = t / TicksPerDay;
    const unsigned hours = unsigned(t / TicksPerHour % 24);
    const unsigned minutes = unsigned(t / TicksPerMinute % 60);
    const unsigned seconds = unsigned(t / TicksPerSecond % 60);
    const unsigned fraction = unsigned(t % TicksPerSecond);
    char buffer[64];
    int n = 0;
    if (negative) buffer[n++] = '-';
    if (days) n += std::snprintf(buffer + n, sizeof buffer - n, "%llu.", (unsigned long long)days);
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction) std::snprintf(buffer + n, sizeof buffer - n, ".%07u", fraction);
    return buffer;
}

} // namespace engine
