#pragma once
// The game's one source of "now" (daily rewards, cooldowns, save stamps).
// Real UTC time by default; tests and deterministic runs pin it with SetFixed
// and move it with Advance, so nothing in game logic reads the OS clock.
#include "engine/calendar/DateTime.h"
#include "engine/calendar/IClock.h"

#include <memory>

namespace engine {

class SystemClock {
public:
    /// The current UTC time from the active source.
    static DateTime Now();
    /// Midnight (UTC) of Now().
    static DateTime Today() { return Now().Date(); }

    /// Stops the clock at `time`; Now() returns it until changed.
    static void SetFixed(DateTime time);
    /// Moves a fixed clock by `span` (may be negative). On the real clock it
    /// first freezes at the real now, so Advance always gives a fixed clock.
    static void Advance(TimeSpan span);
    /// Back to the machine's wall clock.
    static void UseReal();
    /// A custom source (a replay, a server-synchronised time). nullptr means UseReal().
    static void SetSource(std::shared_ptr<const IClock> source);

    /// True while Now() reads the wall clock.
    static bool IsReal();
};

} // namespace engine
