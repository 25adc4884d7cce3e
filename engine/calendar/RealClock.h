#pragma once
// The machine's wall clock, in UTC, to the tick the OS gives (usually ~1 µs).
#include "engine/calendar/IClock.h"

namespace engine {

class RealClock final : public IClock {
public:
    DateTime Now() const override { return UtcNow(); }
    static DateTime UtcNow();
};

} // namespace engine
