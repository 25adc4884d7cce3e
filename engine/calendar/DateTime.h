#pragma once
// A point in time, UTC, as 100 ns ticks since 0001-01-01 00:00:00 (proleptic
// Gregorian calendar). Plain value: cheap to copy, compare and store.
// Read the current time only through SystemClock.
#include "engine/calendar/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    /// Ticks of 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t MaxTicks = 3'652'059LL * TicksPerDay - 1;
    /// Ticks of 1970-01-01 00:00:00, for converting Unix times.
    static constexpr int64_t UnixEpochTicks = 719'162LL * TicksPerDay;

    /// MinValue.
    constexpr DateTime() = default;
    /// Ticks outside [0, MaxTicks] are clamped into it.
    constexpr explicit DateTime(int64_t ticks) : _ticks(ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks) {}
    /// For dates written in code, e.g. DateTime(2024, 2, 29, 18, 30). Fields out of
    /// range (month 13, Feb 30, hour 24, ...) give MinValue; data from files or the
    /// network should go through TryCreate or Parse instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
    static DateTime FromUnixSeconds(int64_t seconds);

    static bool IsLeapYear(int year);
    /// 28..31; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    int64_t ToUnixSeconds() const;

    int Year() const;
    int Month() const;      ///< 1..12
    int Day() const;        ///< 1..31
    int DayOfYear() const;  ///< 1..366
    enum DayOfWeek DayOfWeek() const;
    int Hour() const { return int(_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return int(_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return int(_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return int(_ticks / TimeSpan::TicksPerMillisecond % 1000); }

    /// Midnight at the start of the same day.
    constexpr DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay); }
    /// Time since midnight.
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TicksPerDay); }

    /// Fractions are kept to the nearest tick. A result before MinValue or after
    /// MaxValue saturates there (MaxValue().AddDays(1) == MaxValue()).
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const { return Add(TimeSpan(ticks)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    /// Calendar months: Jan 31 + 1 month is Feb 28 (or 29); the time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    /// ISO-8601 in UTC: "2024-02-29T18:30:00Z", with ".fffffff" (trailing zeros
    /// dropped) only when there is a fraction of a second. Parse reads it back
    /// to the exact tick.
    std::string ToString() const;
    /// Accepts "YYYY-MM-DD", optionally followed by 'T' (or a space) and
    /// "hh:mm[:ss[.fraction]]" and then 'Z' or an offset "+hh:mm", "+hhmm", "+hh".
    /// Offsets are converted to UTC; no zone means UTC. Fractions past 7 digits
    /// are truncated. Anything else, an impossible date (2023-02-29, 24:00) or a
    /// result outside MinValue..MaxValue gives nullopt.
    static std::optional<DateTime> Parse(std::string_view text);

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend DateTime operator+(DateTime d, TimeSpan s) { return d.Add(s); }
    friend DateTime operator-(DateTime d, TimeSpan s) { return d.Add(-s); }
    friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a._ticks - b._ticks); }
    DateTime& operator+=(TimeSpan s) { return *this = Add(s); }
    DateTime& operator-=(TimeSpan s) { return *this = Add(-s); }

private:
    void Civil(int* year, int* month, int* day) const;
    int64_t _ticks = 0;
};

} // namespace engine
