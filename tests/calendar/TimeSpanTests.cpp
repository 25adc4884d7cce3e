/*
 * Checks TimeSpan, a signed count of 100-nanosecond ticks, in its three readings: totals as
 * fractions of one unit, parts as whole numbers that carry into each other, and text. It then ties
 * spans to the dates they are subtracted from and added to, and ends with rounding and the limits
 * of int64_t, where results saturate instead of wrapping round.
 */
#include "engine/calendar/DateTime.h"
#include "engine/calendar/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(TimeSpan, TotalsAndPartsReadAsADesignerExpects) {
    struct Case {
        TimeSpan span;
        double totalDays, totalHours, totalMinutes, totalSeconds;
        int days, hours, minutes, seconds, milliseconds;
        const char* text;
    };
    // Parts are cut toward zero and carry the sign of the span: -90 seconds is -1 minute and -30
    // seconds, while the total is -1.5 minutes.
    const Case cases[] = {
        {TimeSpan(36, 0, 0), 1.5, 36, 2160, 129600, 1, 12, 0, 0, 0, "1.12:00:00"},
        {TimeSpan(1, 30, 0), 0.0625, 1.5, 90, 5400, 0, 1, 30, 0, 0, "01:30:00"},
        {TimeSpan(0, 90, 0), 0.0625, 1.5, 90, 5400, 0, 1, 30, 0, 0, "01:30:00"},
        {TimeSpan(2, 3, 4, 5, 600), 183845.6 / 86400, 183845.6 / 3600, 183845.6 / 60, 183845.6, 2, 3, 4, 5, 600,
         "2.03:04:05.6000000"},
        {-TimeSpan(36, 0, 0), -1.5, -36, -2160, -129600, -1, -12, 0, 0, 0, "-1.12:00:00"},
        {TimeSpan::FromSeconds(-90), -90.0 / 86400, -0.025, -1.5, -90, 0, 0, -1, -30, 0, "-00:01:30"},
        {TimeSpan::Zero(), 0, 0, 0, 0, 0, 0, 0, 0, 0, "00:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Allows a few units in the last place, since quotients such as 183845.6 / 86400 have no
        // exact binary form.
        EXPECT_DOUBLE_EQ(c.span.TotalDays(), c.totalDays);
        EXPECT_DOUBLE_EQ(c.span.TotalHours(), c.totalHours);
        EXPECT_DOUBLE_EQ(c.span.TotalMinutes(), c.totalMinutes);
        EXPECT_DOUBLE_EQ(c.span.TotalSeconds(), c.totalSeconds);
        EXPECT_EQ(c.span.Days(), c.days);
        EXPECT_EQ(c.span.Hours(), c.hours);
        EXPECT_EQ(c.span.Minutes(), c.minutes);
        EXPECT_EQ(c.span.Seconds(), c.seconds);
        EXPECT_EQ(c.span.Milliseconds(), c.milliseconds);
        EXPECT_EQ(c.span.ToString(), c.text);
    }
}

TEST(TimeSpan, DifferenceOfDates) {
    const DateTime start(2024, 2, 28, 22, 0, 0);
    const DateTime end(2024, 3, 1, 1, 30, 15);
    const TimeSpan gap = end - start;
    EXPECT_EQ(gap.Days(), 1);  // 28th 22:00 → 1st 01:30 crosses the leap day
    EXPECT_EQ(gap.Hours(), 3);
    EXPECT_EQ(gap.Minutes(), 30);
    EXPECT_EQ(gap.Seconds(), 15);
    EXPECT_EQ(start + gap, end);
    EXPECT_EQ(end - gap, start);
    EXPECT_EQ((start - end), -gap);
    EXPECT_LT(start - end, TimeSpan::Zero());
    EXPECT_EQ((start - end).Duration(), gap);
}

TEST(TimeSpan, FromUnitsRoundAndSaturate) {
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(36, 0, 0));
    EXPECT_EQ(TimeSpan::FromHours(0.25), TimeSpan(0, 15, 0));
    EXPECT_EQ(TimeSpan::FromMinutes(-2.5), TimeSpan(0, -2, -30));
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    // 0.00005 ms is half a tick and rounds up to 1; the 0.00004 ms above is 0.4 tick and rounds to
    // 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
    const int64_t max = std::numeric_limits<int64_t>::max();
    const int64_t min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), max);
    EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), min);
    EXPECT_EQ(TimeSpan::FromDays(std::numeric_limits<double>::infinity()).Ticks(), max);
    EXPECT_EQ((TimeSpan(max) + TimeSpan(1)).Ticks(), max);
    EXPECT_EQ((TimeSpan(min) - TimeSpan(1)).Ticks(), min);
    // The lowest int64_t has no positive counterpart, so negation and Duration give the maximum,
    // one tick short.
    EXPECT_EQ((-TimeSpan(min)).Ticks(), max);
    EXPECT_EQ(TimeSpan(min).Duration().Ticks(), max);
    // The text ends in 8, where the maximum ends in 7, so ToString cannot get its digits by way of
    // Duration().
    EXPECT_EQ(TimeSpan(min).ToString(), "-10675199.02:48:05.4775808");
}
