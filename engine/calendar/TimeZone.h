#pragma once
// A time zone: the offset of local wall time from UTC at each instant, and
// the local-calendar arithmetic built on it (local dates, the start of a local
// day, day of year). Local times are DateTimes holding wall-clock ticks; keep
// them apart from UTC instants, and measure elapsed time on UTC only.
#include "engine/calendar/DateTime.h"

#include <cstdint>
#include <string>

namespace engine {

class TimeZone {
public:
    virtual ~TimeZone() = default;

    /// Local wall time minus UTC at the instant `utc`, e.g. +1 h in Berlin in
    /// winter, +2 h in summer; within ±18 h.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// What the zone was made from ("Europe/Berlin", "UTC+02:00", "system").
    virtual std::string Name() const = 0;

    /// The local wall time at the instant `utc`.
    DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
    /// The instant whose local wall time is `local`. A wall time shown twice
    /// (the hour after a fall-back) gives the earlier instant; one skipped by a
    /// spring-forward gives the instant as far after the change as `local` lies
    /// after the last wall time before it (02:30 in a 02:00->03:00 jump is 03:30).
    DateTime ToUtc(DateTime local) const;

    /// The local calendar date (local midnight, as wall time) at `utc`.
    DateTime LocalDate(DateTime utc) const { return ToLocal(utc).Date(); }
    /// The first instant of the local day that holds `utc`; the day may be
    /// 23 or 25 hours long across a daylight-saving change.
    DateTime StartOfDay(DateTime utc) const { return StartOfLocalDate(LocalDate(utc)); }
    /// The first instant of the next local day: when "today" ends.
    DateTime StartOfNextDay(DateTime utc) const { return StartOfLocalDate(LocalDate(utc).AddDays(1)); }
    /// The first instant whose local date is `localDate` (its time of day is ignored).
    DateTime StartOfLocalDate(DateTime localDate) const;
    /// Day of the local year, 1..366.
    int DayOfYear(DateTime utc) const { return ToLocal(utc).DayOfYear(); }
    /// Local days since 0001-01-01: equal on one local date only, so it tells
    /// "same day", "next day" and "a year later" apart by plain comparison.
    int64_t DayNumber(DateTime utc) const { return ToLocal(utc).Ticks() / TimeSpan::TicksPerDay; }
};

} // namespace engine
