/*
 * Checks the conversion between UTC and local wall time, and the calendar days built on it. A time
 * zone gives the offset for a UTC instant, and from that follow local dates, day numbers and the
 * UTC instants at which local days begin; LocalCalendar applies the chosen zone to the present
 * time of SystemClock. Much of the weight lies on days when the offset changes, since these are
 * not 24 hours long and may lack a midnight. Zone and clock are shared by the process, so the
 * tests that set them use a fixture that resets both.
 */
#include "engine/calendar/FixedOffsetTimeZone.h"
#include "engine/calendar/LocalCalendar.h"
#include "engine/calendar/SystemClock.h"
#include "engine/calendar/SystemTimeZone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>

using namespace engine;

namespace {
// POSIX rules need no zone database, so these run on any machine.
const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
// POSIX rules count the offset westward, so EST5 is UTC-5 and the CET-1 above is UTC+1. M3.2.0 is
// the second Sunday of March; with no time given, the change comes at 02:00 local time.
const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
// Daylight saving that begins at local midnight: the first Sunday of October has no 00:00.
const char* kMidnightJump = "<-03>3<-02>,M10.1.0/0,M2.3.0/0";

TimeSpan Hours(double h) { return TimeSpan::FromHours(h); }

class LocalCalendarTest : public testing::Test {
protected:
    // Both settings outlive a test, so both go back to the machine's own.
    void TearDown() override {
        SystemClock::UseReal();
        LocalCalendar::UseSystemZone();
    }
};
} // namespace

TEST(TimeZoneTest, BerlinOffsetsFollowDaylightSaving) {
    // Berlin changes at 01:00 UTC in spring and autumn alike: 02:00 at +1 in March, 03:00 at +2 in
    // October. The cases stand one second before and exactly on that instant.
    SystemTimeZone berlin(kBerlin);
    struct Case {
        DateTime utc;
        double offsetHours;
    } cases[] = {
        {DateTime(2027, 1, 15, 12, 0), 1},
        {DateTime(2027, 7, 15, 12, 0), 2},
        {DateTime(2027, 3, 28, 0, 59, 59), 1}, // one second before the jump
        {DateTime(2027, 3, 28, 1, 0, 0), 2},
        {DateTime(2027, 10, 31, 0, 59, 59), 2},
        {DateTime(2027, 10, 31, 1, 0, 0), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(berlin.UtcOffset(c.utc), Hours(c.offsetHours)) << c.utc.ToString();
}

TEST(TimeZoneTest, DaysAcrossDaylightSavingChangesAre23And25HoursLong) {
    SystemTimeZone berlin(kBerlin);
    struct Case {
        DateTime utcDuringDay;
        DateTime expectedStartUtc;
        double hours;
    } cases[] = {
        {DateTime(2027, 3, 28, 12, 0), DateTime(2027, 3, 27, 23, 0), 23},
        {DateTime(2027, 10, 31, 12, 0), DateTime(2027, 10, 30, 22, 0), 25},
        {DateTime(2027, 6, 1, 12, 0), DateTime(2027, 5, 31, 22, 0), 24},
    };
    for (const Case& c : cases) {
        // In March the local day runs from 23:00 UTC on the 27th to 22:00 UTC on the 28th, 23
        // hours. Finding the next midnight by adding 24 hours would miss it by one on such days.
        const DateTime start = berlin.StartOfDay(c.utcDuringDay);
        EXPECT_EQ(start, c.expectedStartUtc) << c.utcDuringDay.ToString();
        EXPECT_EQ(berlin.StartOfNextDay(c.utcDuringDay) - start, Hours(c.hours)) << c.utcDuringDay.ToString();
        EXPECT_EQ(berlin.ToLocal(start).TimeOfDay(), TimeSpan::Zero());
    }
}

TEST(TimeZoneTest, WallTimesShownTwiceOrSkippedConvertToOneInstant) {
    SystemTimeZone berlin(kBerlin);
    // 02:30 comes twice on 31 October: the earlier (summer) instant.
    EXPECT_EQ(berlin.ToUtc(DateTime(2027, 10, 31, 2, 30)), DateTime(2027, 10, 31, 0, 30));
    // 02:30 never comes on 28 March: read as 03:30 summer time.
    const DateTime skipped = berlin.ToUtc(DateTime(2027, 3, 28, 2, 30));
    // Read with the winter offset, 02:30 less 1 hour is 01:30 UTC. Summer time already holds at
    // that instant, so converting back shows 03:30 and not the time put in.
    EXPECT_EQ(skipped, DateTime(2027, 3, 28, 1, 30));
    EXPECT_EQ(berlin.ToLocal(skipped), DateTime(2027, 3, 28, 3, 30));
    // Ordinary times go there and back.
    EXPECT_EQ(berlin.ToUtc(DateTime(2027, 7, 1, 8, 15)), DateTime(2027, 7, 1, 6, 15));
}

TEST(TimeZoneTest, ADayWhoseMidnightIsSkippedStartsAtTheJump) {
    SystemTimeZone zone(kMidnightJump);
    // 2027-10-03 is the first Sunday of October: 00:00 at -03 becomes 01:00 at -02.
    const DateTime jump = DateTime(2027, 10, 3, 3, 0); // 00:00 at -03, in UTC
    const DateTime start = zone.StartOfDay(DateTime(2027, 10, 3, 15, 0));
    EXPECT_EQ(start, jump);
    EXPECT_EQ(zone.ToLocal(start), DateTime(2027, 10, 3, 1, 0));
    // The second before still belongs to the 2nd, which shows that the start is the first instant
    // of the new date and not merely one inside it.
    EXPECT_EQ(zone.LocalDate(start - TimeSpan::FromSeconds(1)), DateTime(2027, 10, 2));
    // Coming from the day before must lead to the same instant, or the two days would overlap or
    // leave a gap.
    EXPECT_EQ(zone.StartOfNextDay(DateTime(2027, 10, 2, 12, 0)), jump);
}

TEST(TimeZoneTest, LocalDateAndDayOfYearCanLieInTheUtcDaysYearBefore) {
    SystemTimeZone newYork(kNewYork);
    const DateTime utc(2027, 1, 1, 3, 0); // 22:00 on 31 December in New York
    EXPECT_EQ(newYork.LocalDate(utc), DateTime(2026, 12, 31));
    EXPECT_EQ(newYork.DayOfYear(utc), 365);
    // 05:00 UTC is exactly midnight in New York, two hours after the probe, and so the next day
    // number.
    EXPECT_EQ(newYork.DayNumber(utc) + 1, newYork.DayNumber(DateTime(2027, 1, 1, 5, 0)));
    // The same date a year later is another day number.
    EXPECT_EQ(newYork.DayNumber(DateTime(2028, 1, 1, 3, 0)) - newYork.DayNumber(utc), 365);
}

TEST(TimeZoneTest, AZoneOfOurOwnLeavesTheProcessZoneAlone) {
    const DateTime probe(2027, 7, 1, 12, 0);
    const time_t t = static_cast<time_t>(probe.ToUnixSeconds());
    std::tm before{};
    localtime_r(&t, &before);
    // Building a zone and asking it for an offset must leave no trace in the zone that the C
    // library uses for the whole process.
    SystemTimeZone(kNewYork).UtcOffset(probe);
    // localtime_r need not look at TZ again by itself. tzset makes it do so, and a TZ value left
    // behind would show in the second reading.
    tzset();
    std::tm after{};
    localtime_r(&t, &after);
    EXPECT_EQ(after.tm_gmtoff, before.tm_gmtoff);
    EXPECT_EQ(SystemTimeZone().UtcOffset(probe), TimeSpan::FromSeconds(double(before.tm_gmtoff)));
}

TEST(TimeZoneTest, NamedZonesComeFromTheZoneDatabase) {
    // Zone names need the system's database, so a machine without one skips this test instead of
    // failing it.
    if (!std::filesystem::exists("/usr/share/zoneinfo/Europe/Berlin")) GTEST_SKIP() << "no zone database here";
    SystemTimeZone berlin("Europe/Berlin");
    EXPECT_EQ(berlin.UtcOffset(DateTime(2027, 1, 15, 12, 0)), Hours(1));
    EXPECT_EQ(berlin.UtcOffset(DateTime(2027, 7, 15, 12, 0)), Hours(2));
    EXPECT_TRUE(SystemTimeZone::IsKnown("Europe/Berlin"));
}

// Accepted are POSIX rules, with a quoted name such as <+0530> too, and plain database names.
// Empty text, paths, a leading colon and text after a name are refused.
TEST(TimeZoneTest, OnlyRulesAndDatabaseNamesAreKnown) {
    struct Case {
        const char* tz;
        bool known;
    } cases[] = {
        {kBerlin, true},          {"UTC", true},           {"UTC0", true},
        {"<+0530>-5:30", true},   {"", false},             {"Nowhere/Atlantis", false},
        {"../../etc/passwd", false}, {"/etc/localtime", false}, {":Europe/Berlin", false},
        {"Europe/Berlin; rm", false},
    };
    for (const Case& c : cases) EXPECT_EQ(SystemTimeZone::IsKnown(c.tz), c.known) << c.tz;
}

TEST(TimeZoneTest, FixedOffsetNames) {
    EXPECT_EQ(FixedOffsetTimeZone().Name(), "UTC");
    // Here a positive offset lies east of Greenwich, the reverse of the sign in POSIX rules.
    EXPECT_EQ(FixedOffsetTimeZone(TimeSpan(5, 30, 0)).Name(), "UTC+05:30");
    EXPECT_EQ(FixedOffsetTimeZone(TimeSpan(-3, 0, 0)).Name(), "UTC-03:00");
}

TEST_F(LocalCalendarTest, ANewLocalDayBeginsAtLocalMidnightNotAtUtcMidnight) {
    LocalCalendar::SetZone(std::make_shared<SystemTimeZone>(kBerlin));
    SystemClock::SetFixed(DateTime(2027, 1, 1, 22, 59)); // 23:59 in Berlin
    const int64_t day = LocalCalendar::TodayNumber();
    EXPECT_EQ(LocalCalendar::Today(), DateTime(2027, 1, 1));
    // Today() is a local date but EndOfToday() is a UTC instant: midnight in Berlin at +1 is 23:00
    // UTC. The two must not be subtracted from each other.
    EXPECT_EQ(LocalCalendar::EndOfToday(), DateTime(2027, 1, 1, 23, 0));
    // Two minutes lead from 23:59 to 00:01 in Berlin, but only to 23:01 in UTC.
    SystemClock::Advance(TimeSpan(0, 2, 0));
    EXPECT_EQ(LocalCalendar::TodayNumber(), day + 1);
    EXPECT_EQ(LocalCalendar::Today(), DateTime(2027, 1, 2));
    EXPECT_EQ(SystemClock::Today(), DateTime(2027, 1, 1)); // UTC is still on the 1st
    EXPECT_EQ(LocalCalendar::Now(), DateTime(2027, 1, 2, 0, 1));
}

TEST_F(LocalCalendarTest, ElapsedTimeAcrossFallBackIsMeasuredInUtc) {
    LocalCalendar::SetZone(std::make_shared<SystemTimeZone>(kBerlin));
    SystemClock::SetFixed(DateTime(2027, 10, 31, 0, 30)); // 02:30 summer time
    const DateTime startUtc = SystemClock::Now();
    const DateTime startLocal = LocalCalendar::Now();
    SystemClock::Advance(Hours(1)); // 02:30 again, winter time
    // An hour has passed and the wall clock reads the same, so subtracting local times would give
    // zero. Durations have to come from SystemClock.
    EXPECT_EQ(LocalCalendar::Now(), startLocal);
    EXPECT_EQ(SystemClock::Now() - startUtc, Hours(1));
}

TEST_F(LocalCalendarTest, MachineZoneUnlessPinned) {
    EXPECT_EQ(LocalCalendar::Zone()->Name(), SystemTimeZone().Name());
    LocalCalendar::SetZone(std::make_shared<FixedOffsetTimeZone>(Hours(9)));
    EXPECT_EQ(LocalCalendar::Zone()->Name(), "UTC+09:00");
    // A null zone goes back to the machine's zone.
    LocalCalendar::SetZone(nullptr);
    EXPECT_EQ(LocalCalendar::Zone()->Name(), SystemTimeZone().Name());
}
