#pragma once
// A signed length of time in 100 ns ticks: the difference of two DateTimes,
// a cooldown, a reward interval.
#include <compare>
#include <cstdint>
#include <string>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    /// 1h 30m: TimeSpan(1, 30, 0). Fields may be negative or exceed their range (90 minutes is fine).
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                 seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    /// Fractions are kept to the nearest tick; values past the range saturate, NaN gives Zero.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The whole span in one unit, with fractions: 36 h gives TotalDays() == 1.5.
    double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalDays() const { return double(_ticks) / TicksPerDay; }

    /// The parts of a "1d 12:30:05" display: 36 h 30 m 5 s gives Days 1, Hours 12,
    /// Minutes 30, Seconds 5. A negative span has all parts negative (or zero).
    constexpr int Days() const { return int(_ticks / TicksPerDay); }
    constexpr int Hours() const { return int(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return int(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return int(_ticks / TicksPerMillisecond % 1000); }

    /// Absolute value (saturates for the most negative span).
    TimeSpan Duration() const;

    /// "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.12:30:05" or "00:00:00.5000000".
    std::string ToString() const;

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    /// Sums and differences saturate at the int64 range instead of wrapping.
    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a);
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    int64_t _ticks = 0;
};

} // namespace engine
