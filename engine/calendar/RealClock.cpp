/*
 * Rebases the system clock's time since 1970 onto DateTime's own tick count, dropping anything
 * finer than 100 ns.
 */
#include "engine/calendar/RealClock.h"

#include <chrono>

namespace engine {

DateTime RealClock::UtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count());
}

} // namespace engine
