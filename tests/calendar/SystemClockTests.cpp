/*
 * Checks the process-wide SystemClock, which reads the operating system's time until its source is
 * pinned, advanced or replaced. SetFixed stops it at a moment, Advance moves it and freezes it if
 * it was running, SetSource installs another clock, and UseReal returns to real time. The source
 * outlives a test, so the fixture restores the real one each time.
 */
#include "engine/calendar/SystemClock.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace engine;

namespace {
class SystemClockTest : public testing::Test {
protected:
    // Runs after a failed assertion too, so a pinned time cannot leak into the next test.
    void TearDown() override { SystemClock::UseReal(); }
};

class ReplayClock final : public IClock {
public:
    DateTime Now() const override { return DateTime(2030, 6, 1, 9, 0, 0); }
};

DateTime OsNow() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    // A tick is 100 ns, so one second, 1000000000 ns, adds 10000000 ticks to the epoch.
    return DateTime(DateTime::UnixEpochTicks + ns.count() / 100);
}
} // namespace

TEST_F(SystemClockTest, RealByDefaultAndAfterUseReal) {
    EXPECT_TRUE(SystemClock::IsReal());
    // Both read the same OS clock; the bound only has to rule out a wrong epoch or unit.
    EXPECT_LT((SystemClock::Now() - OsNow()).Duration(), TimeSpan(0, 1, 0));
    SystemClock::SetFixed(DateTime(2001, 1, 1));
    SystemClock::UseReal();
    EXPECT_TRUE(SystemClock::IsReal());
    EXPECT_LT((SystemClock::Now() - OsNow()).Duration(), TimeSpan(0, 1, 0));
}

TEST_F(SystemClockTest, FixedClockStaysAndAdvancesExactly) {
    const DateTime start(2024, 2, 28, 23, 59, 30);
    SystemClock::SetFixed(start);
    EXPECT_FALSE(SystemClock::IsReal());
    EXPECT_EQ(SystemClock::Now(), start);
    EXPECT_EQ(SystemClock::Now(), start);
    SystemClock::Advance(TimeSpan::FromSeconds(30));
    EXPECT_EQ(SystemClock::Now(), DateTime(2024, 2, 29));
    EXPECT_EQ(SystemClock::Today(), DateTime(2024, 2, 29));
    SystemClock::Advance(TimeSpan(1));
    EXPECT_EQ(SystemClock::Now().Ticks(), DateTime(2024, 2, 29).Ticks() + 1);
    SystemClock::Advance(TimeSpan::FromDays(-2));
    EXPECT_EQ(SystemClock::Today(), DateTime(2024, 2, 27));
}

TEST_F(SystemClockTest, AdvanceFromTheRealClockFreezesIt) {
    // Read before Advance, so the difference checked below is just the short time between the two
    // readings.
    const DateTime before = OsNow();
    SystemClock::Advance(TimeSpan::FromDays(1));
    EXPECT_FALSE(SystemClock::IsReal());
    const DateTime frozen = SystemClock::Now();
    EXPECT_EQ(SystemClock::Now(), frozen);
    EXPECT_LT((frozen - before - TimeSpan::FromDays(1)).Duration(), TimeSpan(0, 1, 0));
}

TEST_F(SystemClockTest, CustomSourceAndAdvanceFromIt) {
    SystemClock::SetSource(std::make_shared<ReplayClock>());
    EXPECT_EQ(SystemClock::Now(), DateTime(2030, 6, 1, 9, 0, 0));
    SystemClock::Advance(TimeSpan(1, 0, 0));
    EXPECT_EQ(SystemClock::Now(), DateTime(2030, 6, 1, 10, 0, 0));
    // A null source means the real clock, the same as UseReal.
    SystemClock::SetSource(nullptr);
    EXPECT_TRUE(SystemClock::IsReal());
}
