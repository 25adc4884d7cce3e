/*
 * Checks DateTime, a UTC count of 100-nanosecond ticks from 0001-01-01, from its calendar
 * arithmetic to its text form. A table of reference dates anchors the conversions, a walk through
 * the calendar checks the split into year, month and day, and the later tests take the edges: leap
 * days, midnights, the two range ends, bad input, rounding and Unix seconds. Arithmetic that
 * leaves the range stops at MinValue or MaxValue, while text or parts that make no date give an
 * empty optional from Parse and TryCreate. The tests share only the constant table, so their order
 * does not matter.
 */
#include "engine/calendar/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace engine;

namespace {
struct KnownDate {
    int year, month, day, hour, minute, second;
    // Worked example: 1970-01-01 is 719162 days after 0001-01-01, and 719162 * 864000000000 gives
    // the 621355968000000000 in the table.
    int64_t ticks;
    DayOfWeek dayOfWeek;
    // Counts from 1. Day 60 is 1 March in 1900 but 29 February in 2000, so this column also
    // catches a wrong leap rule.
    int dayOfYear;
    // Serves as the exact output expected of ToString, as input for Parse and as the label of a
    // failing row.
    const char* iso;
};

// Reference ticks computed independently (days since 0001-01-01 * 864e9).
const KnownDate kKnownDates[] = {
    {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1, "0001-01-01T00:00:00Z"},
    {1970, 1, 1, 0, 0, 0, 621355968000000000, DayOfWeek::Thursday, 1, "1970-01-01T00:00:00Z"},
    {1900, 3, 1, 0, 0, 0, 599317056000000000, DayOfWeek::Thursday, 60, "1900-03-01T00:00:00Z"},
    {1600, 12, 31, 0, 0, 0, 504910368000000000, DayOfWeek::Sunday, 366, "1600-12-31T00:00:00Z"},
    {2000, 2, 29, 12, 0, 0, 630874224000000000, DayOfWeek::Tuesday, 60, "2000-02-29T12:00:00Z"},
    {2024, 2, 29, 18, 30, 5, 638448282050000000, DayOfWeek::Thursday, 60, "2024-02-29T18:30:05Z"},
    {2100, 2, 28, 23, 59, 59, 662431391990000000, DayOfWeek::Sunday, 59, "2100-02-28T23:59:59Z"},
    {2400, 12, 31, 0, 0, 0, 757365984000000000, DayOfWeek::Sunday, 366, "2400-12-31T00:00:00Z"},
    {9999, 12, 31, 0, 0, 0, 3155378112000000000, DayOfWeek::Friday, 365, "9999-12-31T00:00:00Z"},
};
} // namespace

TEST(DateTime, KnownDatesMatchTicksPartsAndText) {
    for (const auto& k : kKnownDates) {
        SCOPED_TRACE(k.iso);
        const DateTime d(k.year, k.month, k.day, k.hour, k.minute, k.second);
        EXPECT_EQ(d.Ticks(), k.ticks);
        EXPECT_EQ(d.Year(), k.year);
        EXPECT_EQ(d.Month(), k.month);
        EXPECT_EQ(d.Day(), k.day);
        EXPECT_EQ(d.Hour(), k.hour);
        EXPECT_EQ(d.Minute(), k.minute);
        EXPECT_EQ(d.Second(), k.second);
        EXPECT_EQ(d.DayOfWeek(), k.dayOfWeek);
        EXPECT_EQ(d.DayOfYear(), k.dayOfYear);
        EXPECT_EQ(d.ToString(), k.iso);
        // Parsing the table's text, not the output of ToString, keeps two matching mistakes in the
        // two methods from cancelling out.
        EXPECT_EQ(DateTime::Parse(k.iso), d);
    }
}

TEST(DateTime, EveryDayOfTheCalendarFollowsTheDayBefore) {
    // A naive day-by-day counter is the oracle for the cycle arithmetic.
    int year = 1, month = 1, day = 1;
    // The division drops the time of the last day and leaves 3652058, the index of 9999-12-31, so
    // the loop needs <= to visit it.
    const int64_t lastDay = DateTime::MaxValue().Ticks() / DateTime::TicksPerDay;
    for (int64_t n = 0; n <= lastDay; ++n) {
        const DateTime d(n * DateTime::TicksPerDay);
        // FAIL leaves the test at the first wrong day. An EXPECT for each part could print
        // millions of lines after a single slip in the arithmetic.
        if (d.Year() != year || d.Month() != month || d.Day() != day) {
            FAIL() << "day " << n << " reads " << d.ToString() << ", expected " << year << "-" << month << "-" << day;
        }
        // The counter relies on DaysInMonth, which LeapYearsAndMonthLengths checks against fixed
        // numbers.
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // After 9999-12-31 the counter rolls over to 10000-01-01. Any other year here means that
    // MaxValue and the calendar disagree on the number of days.
    EXPECT_EQ(year, 10000);
}

TEST(DateTime, LeapYearsAndMonthLengths) {
    struct Case { int year; bool leap; };
    // A century year is a leap year only if 400 divides it, hence 2000 and 2400 but not 1900 and
    // 2100.
    for (auto c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true}, Case{2100, false},
                   Case{2400, true}, Case{4, true}, Case{1, false}}) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
        EXPECT_EQ(DateTime::TryCreate(c.year, 2, 29).has_value(), c.leap);
    }
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    // A month that does not exist has zero days; the caller gets no other sign of the error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);

    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2100, 2, 28).AddDays(1), DateTime(2100, 3, 1));
    EXPECT_EQ(DateTime(2000, 2, 28).AddDays(1), DateTime(2000, 2, 29));
    // Whole days divide without a remainder, so comparing doubles exactly is fine here.
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
    EXPECT_EQ((DateTime(2023, 3, 1) - DateTime(2023, 2, 1)).TotalDays(), 28.0);
    EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), 366.0);
}

TEST(DateTime, DayBoundaries) {
    // One tick before midnight is the latest time a day can hold; one tick more must change the
    // date, and here the month too.
    const DateTime lastTick = DateTime(2024, 2, 29).AddTicks(DateTime::TicksPerDay - 1);
    EXPECT_EQ(lastTick.ToString(), "2024-02-29T23:59:59.9999999Z");
    EXPECT_EQ(lastTick.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(lastTick.AddTicks(1), DateTime(2024, 3, 1));
    EXPECT_EQ(lastTick.AddTicks(1).Date(), DateTime(2024, 3, 1));

    const DateTime midnight(2000, 1, 1);
    EXPECT_EQ(midnight.Date(), midnight);
    EXPECT_EQ(midnight.TimeOfDay(), TimeSpan::Zero());
    // One second back from 2000-01-01 has to borrow through minute, hour, day, month and year.
    EXPECT_EQ(midnight.AddSeconds(-1), DateTime(1999, 12, 31, 23, 59, 59));
    EXPECT_EQ(DateTime(1999, 12, 31, 23, 59, 59).AddSeconds(1), midnight);
    EXPECT_EQ(DateTime(2024, 3, 10, 23, 0, 0).AddHours(2), DateTime(2024, 3, 11, 1, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 10, 18, 45, 30).TimeOfDay(), TimeSpan(18, 45, 30));
    // A daily reward claimed at 23:59 is due again at the next midnight, one minute later.
    const DateTime claimed(2024, 5, 1, 23, 59, 0);
    // Date() has to come before AddDays. Adding a day to the claim time itself would give 23:59 on
    // the 2nd, 24 hours later instead of one minute.
    EXPECT_EQ((claimed.Date().AddDays(1) - claimed).TotalMinutes(), 1.0);
}

TEST(DateTime, RangeEndsSaturate) {
    const DateTime min = DateTime::MinValue();
    EXPECT_EQ(min.Ticks(), 0);
    EXPECT_EQ(DateTime(), min);
    EXPECT_EQ(min.Year(), 1);
    EXPECT_EQ(min.Month(), 1);
    EXPECT_EQ(min.Day(), 1);
    EXPECT_EQ(min.Date(), min);
    EXPECT_EQ(min.AddSeconds(-1), min);
    // This many days does not fit in int64_t, and casting such a double straight to an integer is
    // undefined in C++, so the limit has to apply before any cast.
    EXPECT_EQ(min.AddDays(-1e300), min);
    EXPECT_EQ(min - TimeSpan::FromDays(1), min);
    EXPECT_EQ(DateTime::FromTicks(-5), min);

    const DateTime max = DateTime::MaxValue();
    // This is 3652059 days * 864000000000 ticks, less one.
    EXPECT_EQ(max.Ticks(), 3155378975999999999);
    EXPECT_EQ(max.ToString(), "9999-12-31T23:59:59.9999999Z");
    EXPECT_EQ(max.AddTicks(1), max);
    EXPECT_EQ(max.AddDays(1), max);
    EXPECT_EQ(max.AddYears(1), max);
    EXPECT_EQ(max.Date(), DateTime(9999, 12, 31));
    // The whole calendar, about 3.2e18 ticks, fits in a TimeSpan, whose int64_t ends near 9.2e18,
    // so the difference of two dates does not saturate.
    EXPECT_EQ((max - min).Ticks(), max.Ticks());
    EXPECT_LT(min, max);
}

TEST(DateTime, InvalidPartsGiveMinValueOrNullopt) {
    struct Case { int y, mo, d, h, mi, s; };
    for (auto c : {Case{0, 1, 1, 0, 0, 0}, Case{10000, 1, 1, 0, 0, 0}, Case{2024, 0, 1, 0, 0, 0},
                   Case{2024, 13, 1, 0, 0, 0}, Case{2024, 4, 31, 0, 0, 0}, Case{2023, 2, 29, 0, 0, 0},
                   Case{2024, 1, 0, 0, 0, 0}, Case{2024, 1, 1, 24, 0, 0}, Case{2024, 1, 1, 0, 60, 0},
                   Case{2024, 1, 1, 0, 0, 60}, Case{2024, 1, 1, -1, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
        EXPECT_FALSE(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s));
        // The constructor's answer for bad parts equals a genuine 0001-01-01, so a caller who must
        // tell the two apart needs TryCreate.
        EXPECT_EQ(DateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), DateTime::MinValue());
    }
}

TEST(DateTime, FractionalAddsRoundToTheNearestTick) {
    const DateTime d(2024, 1, 1);
    EXPECT_EQ(d.AddSeconds(1.5).Millisecond(), 500);
    EXPECT_EQ(d.AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_EQ(d.AddHours(-1.5), DateTime(2023, 12, 31, 22, 30, 0));
    EXPECT_EQ(d.AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
    EXPECT_EQ(d.AddSeconds(0.00000005).Ticks() - d.Ticks(), 1);  // half a tick rounds up
    // A nanosecond is 0.01 tick and rounds to nothing.
    EXPECT_EQ(d.AddSeconds(1e-9), d);
    // NaN counts as adding zero, so the date stays as it was.
    EXPECT_EQ(d.AddSeconds(std::nan("")), d);
    EXPECT_EQ(d.AddMilliseconds(250).Millisecond(), 250);
}

TEST(DateTime, AddMonthsClampsTheDayAndKeepsTheTime) {
    // February 2024 has no 31st, so the day drops to the 29th while 08:00 is kept.
    EXPECT_EQ(DateTime(2024, 1, 31, 8, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 8, 0, 0));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 15).AddMonths(-3), DateTime(2023, 12, 15));
    // November plus 14 is month 25, which is January two years on.
    EXPECT_EQ(DateTime(2024, 11, 30).AddMonths(14), DateTime(2026, 1, 30));
    // Three months before March of year 1 is December of year 0, outside the range, so the result
    // saturates.
    EXPECT_EQ(DateTime(1, 3, 1).AddMonths(-3), DateTime::MinValue());
}

TEST(DateTime, ToStringParseRoundTripsEveryTick) {
    // The fixed seed repeats the same draws on each run with the same library, so a failing tick
    // can be found again.
    std::mt19937_64 rng(1234);
    std::uniform_int_distribution<int64_t> any(0, DateTime::MaxTicks);
    // Picked by hand: both range ends, the ticks on either side of the first full second, the tick
    // before the Unix epoch and one tick past noon on a leap day.
    std::vector<int64_t> ticks = {0, 1, 9'999'999, 10'000'000, DateTime::MaxTicks, DateTime::MaxTicks - 1,
                                  DateTime::UnixEpochTicks - 1, 630874224000000001};
    for (int i = 0; i < 20000; ++i) ticks.push_back(any(rng));
    for (int64_t t : ticks) {
        const DateTime d(t);
        const auto back = DateTime::Parse(d.ToString());
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(back) << d.ToString();
        ASSERT_EQ(back->Ticks(), t) << d.ToString();
    }
    EXPECT_EQ(DateTime(1).ToString(), "0001-01-01T00:00:00.0000001Z");
    // Trailing zeros of the fraction are dropped, so 500 ms prints as .5, while a single tick
    // needs all seven digits.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 500).ToString(), "2024-01-01T00:00:00.5Z");
}

TEST(DateTime, ParseAcceptsCommonIsoForms) {
    struct Case { const char* text; DateTime expected; };
    const DateTime noon(2024, 2, 29, 12, 0, 0);
    // The offset is subtracted to reach UTC: 14:30 at +02:30 is 12:00. Digits after the seventh
    // are cut, not rounded, so .123456789 gives 1234567 ticks and not 1234568.
    const Case cases[] = {
        {"2024-02-29", DateTime(2024, 2, 29)},
        {"2024-02-29T12:00", noon},
        {"2024-02-29T12:00:00", noon},
        {"2024-02-29 12:00:00", noon},
        {"2024-02-29t12:00:00z", noon},
        {"2024-02-29T12:00:00Z", noon},
        {"2024-02-29T12:00:00.000Z", noon},
        {"2024-02-29T12:00:00,5Z", noon.AddMilliseconds(500)},
        {"2024-02-29T12:00:00.123456789Z", noon.AddTicks(1234567)},
        {"2024-02-29T14:00:00+02:00", noon},
        {"2024-02-29T14:30:00+0230", noon},
        {"2024-02-29T07:00:00-05", noon},
        {"2024-03-01T01:00:00+13:00", noon},
        {"2024-02-28T23:00:00-13:00", noon},
        {"9999-12-31T23:59:59.9999999Z", DateTime::MaxValue()},
        {"0001-01-01T00:00:00Z", DateTime::MinValue()},
        {"0001-01-01T00:00:00-01:00", DateTime(1, 1, 1, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DateTime::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.expected) << parsed->ToString();
    }
}

TEST(DateTime, ParseRejectsMalformedAndImpossibleDates) {
    // Besides malformed text, the list holds well-formed times whose offset leads out of the
    // range: 00:00 on 0001-01-01 at +00:01 would be a minute before MinValue. Parse refuses these,
    // where the Add methods would saturate.
    for (const char* text : {"", "2024", "2024-02", "24-02-29", "2024-2-29", "2024-02-29T", "2024-02-29T12",
                             "2024-02-29T12:0", "2024-02-29T1200", "2024-02-29T12:00:", "2024-02-29T12:00:00.",
                             "2024-02-29T12:00:00ZZ", "2024-02-29T12:00:00 ", " 2024-02-29", "2024-02-29Z",
                             "2024-02-29T12:00:00+", "2024-02-29T12:00:00+1", "2024-02-29T12:00:00+24:00",
                             "2024-02-29T12:00:00+01:60", "2024-02-29T12:00:00+01:0", "2023-02-29", "1900-02-29",
                             "2024-04-31", "2024-00-10", "2024-13-01", "2024-01-00", "0000-12-31",
                             "2024-01-01T24:00:00", "2024-01-01T23:60:00", "2024-01-01T23:59:60",
                             "0001-01-01T00:00:00+00:01", "9999-12-31T23:59:59-00:01", "2024-0a-01",
                             "2024-01-01T12:00:00.5x", "-2024-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << '"' << text << '"';
    }
    // The explicit length keeps the zero byte as an eleventh character. Passed as a plain C
    // string, the text would end before it and be a valid date.
    EXPECT_FALSE(DateTime::Parse(std::string_view("2024-01-01\0", 11)));
}

TEST(DateTime, UnixSecondsConvertBothWays) {
    EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
    EXPECT_EQ(DateTime::FromUnixSeconds(1709231405), DateTime(2024, 2, 29, 18, 30, 5));
    EXPECT_EQ(DateTime(2024, 2, 29, 18, 30, 5).ToUnixSeconds(), 1709231405);
    // Rounds down, not toward zero: plain integer division of -1 tick by 10000000 would give 0,
    // the second after the epoch.
    EXPECT_EQ(DateTime(1970, 1, 1).AddTicks(-1).ToUnixSeconds(), -1);
    // Turning this many seconds into ticks would overflow int64_t, so the limit must be checked
    // before multiplying.
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).Date(), DateTime(9999, 12, 31));
}
