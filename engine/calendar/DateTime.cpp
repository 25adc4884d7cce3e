/*
 * Converts between a tick count and calendar fields, text and Unix seconds. Going in, fields pass
 * ValidParts, then DaysFromCivil turns the date into a day number and TicksFromParts adds the
 * time. Going out, YearFromDays splits the day number and Civil finds month and day. Arithmetic
 * saturates at the ends of the range, while TryCreate and Parse return nullopt for input they
 * can't represent.
 */
#include "engine/calendar/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
// Common-year day counts; callers add the leap day themselves. The 13th entry lets DaysInMonth
// subtract neighbours for December too.
constexpr int kDaysBeforeMonth[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int64_t kDaysPer400Years = 146'097;
constexpr int64_t kDaysPer100Years = 36'524;
constexpr int64_t kDaysPer4Years = 1'461;

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Counts the days of the completed years, with leap days by the Gregorian rule, then those of this
// year. For 1970-01-01, y is 1969: 718685 + 492 - 19 + 4 = 719162, the day number behind
// UnixEpochTicks. The month must already be valid, as it indexes the table.
int64_t DaysFromCivil(int year, int month, int day) {
    const int64_t y = year - 1;
    int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + kDaysBeforeMonth[month - 1] + day - 1;
    if (month > 2 && DateTime::IsLeapYear(year)) ++days;
    return days;
}

int64_t TicksFromParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Splits a day number into year and zero-based day of year.
void YearFromDays(int64_t n, int* year, int* dayOfYear) {
    const int64_t n400 = n / kDaysPer400Years;
    n %= kDaysPer400Years;
    int64_t n100 = n / kDaysPer100Years;
    // Four centuries of 36524 days are one short of the 400-year cycle, so its last day would
    // divide to a fifth century. Day 146096 is held at n100 = 3, then n1 is held at 3 too, giving
    // year 400, day of year 365.
    if (n100 == 4) n100 = 3;  // Dec 31 of a leap 400th year
    n -= n100 * kDaysPer100Years;
    const int64_t n4 = n / kDaysPer4Years;
    n %= kDaysPer4Years;
    int64_t n1 = n / 365;
    if (n1 == 4) n1 = 3;  // Dec 31 of a leap year
    n -= n1 * 365;
    *year = int(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    *dayOfYear = int(n);
}

// Reads exactly `count` digits.
bool Digits(std::string_view text, size_t& pos, int count, int* out) {
    // On failure neither pos nor the output changes. Signs and blanks are refused, as only 0 to 9
    // count.
    if (pos + count > text.size()) return false;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    *out = value;
    return true;
}

// Advances only on a match, so callers can chain alternatives with || and &&.
bool Take(std::string_view text, size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}
} // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kDaysBeforeMonth[month] - kDaysBeforeMonth[month - 1];
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (ValidParts(year, month, day, hour, minute, second, millisecond))
        _ticks = TicksFromParts(year, month, day, hour, minute, second, millisecond);
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
    return DateTime(TicksFromParts(year, month, day, hour, minute, second, millisecond));
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t minSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    // Clamping comes before the multiplication, which could otherwise overflow for extreme input.
    seconds = std::clamp(seconds, minSeconds, maxSeconds);
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}

int64_t DateTime::ToUnixSeconds() const {
    // Floor, so an instant just before the epoch is second -1, not 0.
    const int64_t t = _ticks - UnixEpochTicks;
    // Division truncates towards zero, so negatives are rounded up in magnitude first: one tick
    // before the epoch gives -((1 + 9999999) / 10000000) = -1.
    return t >= 0 ? t / TimeSpan::TicksPerSecond : -((-t + TimeSpan::TicksPerSecond - 1) / TimeSpan::TicksPerSecond);
}

void DateTime::Civil(int* year, int* month, int* day) const {
    int dayOfYear = 0;
    YearFromDays(_ticks / TicksPerDay, year, &dayOfYear);
    const bool leap = IsLeapYear(*year);
    int m = 1;
    while (m < 12) {
        // Zero-based day on which the next month starts. In a leap year day 59 passes 31 but is
        // below 60, so m stays 2 and the day is 59 - 31 + 1 = 29.
        const int nextStart = kDaysBeforeMonth[m] + (leap && m >= 2 ? 1 : 0);
        if (dayOfYear < nextStart) break;
        ++m;
    }
    *month = m;
    *day = dayOfYear - kDaysBeforeMonth[m - 1] - (leap && m > 2 ? 1 : 0) + 1;
}

int DateTime::Year() const {
    int y, doy;
    YearFromDays(_ticks / TicksPerDay, &y, &doy);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(&y, &m, &d);
    return d;
}
int DateTime::DayOfYear() const {
    int y, doy;
    YearFromDays(_ticks / TicksPerDay, &y, &doy);
    return doy + 1;
}
enum DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<enum DayOfWeek>((_ticks / TicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const {
    const int64_t s = span.Ticks();
    // Compares against the room left instead of adding first, so a huge span cannot overflow the
    // sum.
    if (s > 0 && s > MaxTicks - _ticks) return MaxValue();
    if (s < 0 && s < -_ticks) return MinValue();
    return DateTime(_ticks + s);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    Civil(&y, &m, &d);
    // Months counted from year 0, so January of year 1 is 12, the lowest valid total. 2024-01-31
    // plus one month is 24289, which splits into year 2024 and month 2; the day is then cut to 29.
    const int64_t total = int64_t(y) * 12 + (m - 1) + months;
    if (total < 12) return MinValue();
    if (total >= int64_t(10000) * 12) return MaxValue();
    const int ny = int(total / 12);
    const int nm = int(total % 12) + 1;
    const int nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DaysFromCivil(ny, nm, nd) * TicksPerDay + _ticks % TicksPerDay);
}

std::string DateTime::ToString() const {
    int y, m, d;
    Civil(&y, &m, &d);
    char buffer[40];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
    unsigned fraction = unsigned(_ticks % TimeSpan::TicksPerSecond);
    if (fraction) {
        int digits = 7;
        // Each trailing zero removed also narrows the width, which keeps the leading zeros right:
        // 500 ticks become 5 with width 5, printed as .00005.
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%0*u", digits, fraction);
    }
    buffer[n++] = 'Z';
    buffer[n] = '\0';
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    size_t pos = 0;
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!Digits(text, pos, 4, &year) || !Take(text, pos, '-') || !Digits(text, pos, 2, &month) ||
        !Take(text, pos, '-') || !Digits(text, pos, 2, &day))
        return std::nullopt;
    int64_t fractionTicks = 0;
    int64_t offsetTicks = 0;
    // A bare date skips this block and means midnight UTC.
    if (pos < text.size()) {
        if (!Take(text, pos, 'T') && !Take(text, pos, 't') && !Take(text, pos, ' ')) return std::nullopt;
        if (!Digits(text, pos, 2, &hour) || !Take(text, pos, ':') || !Digits(text, pos, 2, &minute))
            return std::nullopt;
        if (Take(text, pos, ':')) {
            if (!Digits(text, pos, 2, &second)) return std::nullopt;
            if (Take(text, pos, '.') || Take(text, pos, ',')) {
                int digits = 0;
                // Each digit is worth a tenth of the one before: .25 adds 2 * 1000000 and 5 *
                // 100000 ticks. Digits past the seventh are still consumed, so the text after them
                // can be parsed.
                int64_t scale = TimeSpan::TicksPerSecond;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    if (digits < 7) {
                        scale /= 10;
                        fractionTicks += (text[pos] - '0') * scale;
                    }
                    ++digits;
                    ++pos;
                }
                if (digits == 0) return std::nullopt;
            }
        }
        // Nothing more to do here: Take has consumed the letter and the offset stays zero.
        if (Take(text, pos, 'Z') || Take(text, pos, 'z')) {
        } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            const int sign = text[pos++] == '-' ? -1 : 1;
            int offsetHours = 0, offsetMinutes = 0;
            if (!Digits(text, pos, 2, &offsetHours)) return std::nullopt;
            if (Take(text, pos, ':')) {
                // After a colon the minutes are required; without one they are read only if text
                // remains.
                if (!Digits(text, pos, 2, &offsetMinutes)) return std::nullopt;
            } else if (pos < text.size()) {
                if (!Digits(text, pos, 2, &offsetMinutes)) return std::nullopt;
            }
            if (offsetHours > 23 || offsetMinutes > 59) return std::nullopt;
            offsetTicks = sign * (offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute);
        }
        if (pos != text.size()) return std::nullopt;
    }
    if (!ValidParts(year, month, day, hour, minute, second, 0)) return std::nullopt;
    // Local time minus its offset is UTC; it may fall off either end of the range.
    const int64_t ticks = TicksFromParts(year, month, day, hour, minute, second, 0) + fractionTicks - offsetTicks;
    // Checked here because the constructor would silently clamp. 0001-01-01T00:00+01:00 lands an
    // hour before the first tick and is refused.
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

} // namespace engine
