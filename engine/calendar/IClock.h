#pragma once
// Where "now" comes from. SystemClock forwards to one of these.
#include "engine/calendar/DateTime.h"

namespace engine {

class IClock {
public:
    virtual ~IClock() = default;
    /// The current UTC time. Called from any thread.
    virtual DateTime Now() const = 0;
};

} // namespace engine
