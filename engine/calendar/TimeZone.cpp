#include "engine/calendar/TimeZone.h"

namespace engine {
namespace {
// Offsets never change twice within this span, so the offsets a day before and
// after a wall time are the only two that can apply to it.
const TimeSpan kProbe = TimeSpan::FromDays(1);
} // namespace

DateTime TimeZone::ToUtc(DateTime local) const {
    const TimeSpan before = UtcOffset(local - kProbe);
    const TimeSpan after = UtcOffset(local + kProbe);
    // The earlier instant first: it is the one with the larger offset.
    const TimeSpan first = before > after ? before : after;
    const TimeSpan second = before > after ? after : before;
    for (TimeSpan offset : {first, second}) {
        const DateTime utc = local - offset;
        if (ToLocal(utc) == local) return utc;
    }
    // A skipped wall time: read it with the offset from before the jump.
    return local - before;
}

DateTime TimeZone::StartOfLocalDate(DateTime localDate) const {
    const DateTime midnight = localDate.Date();
    const DateTime utc = ToUtc(midnight);
    if (ToLocal(utc) == midnight) return utc;
    // Midnight itself was skipped: the day starts at the jump, the first instant
    // after the previous day's last wall time. Search the hours before `utc`.
    DateTime low = utc - kProbe; // still on the day before
    DateTime high = utc;         // already on the day
    while ((high - low) > TimeSpan(TimeSpan::TicksPerSecond)) {
        const DateTime mid = low + TimeSpan((high - low).Ticks() / 2);
        if (ToLocal(mid) < midnight) low = mid;
        else high = mid;
    }
    return high;
}

} // namespace engine
