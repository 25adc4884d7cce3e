#pragma once
// The player's local calendar: "now" from SystemClock seen through the
// active zone (the machine's own unless a test or a pinned run sets one).
// Daily features ask it which local day it is and when the day ends; how long
// something took is always UTC arithmetic on SystemClock::Now().
#include "engine/calendar/DateTime.h"
#include "engine/calendar/SystemClock.h"
#include "engine/calendar/TimeZone.h"

#include <cstdint>
#include <memory>

namespace engine {

class LocalCalendar {
public:
    /// The active zone.
    static std::shared_ptr<const TimeZone> Zone();
    /// Pins the zone (tests, the --time-zone of a run); nullptr means UseSystemZone().
    static void SetZone(std::shared_ptr<const TimeZone> zone);
    /// Back to the machine's zone.
    static void UseSystemZone();

    /// Local wall time now.
    static DateTime Now() { return Zone()->ToLocal(SystemClock::Now()); }
    /// Today's local date (local midnight, as wall time).
    static DateTime Today() { return Zone()->LocalDate(SystemClock::Now()); }
    /// Local days since 0001-01-01 of today: a new value means a new local day.
    static int64_t TodayNumber() { return Zone()->DayNumber(SystemClock::Now()); }
    /// UTC instant at which today ends (the next local midnight).
    static DateTime EndOfToday() { return Zone()->StartOfNextDay(SystemClock::Now()); }
    /// Local days since 0001-01-01 at the UTC instant `utc`.
    static int64_t DayNumber(DateTime utc) { return Zone()->DayNumber(utc); }
};

} // namespace engine
