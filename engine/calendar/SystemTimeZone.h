#pragma once
// A zone read from the C library's zone database: the machine's own zone (TZ
// respected, else /etc/localtime), or a named one ("Europe/Berlin") or a POSIX
// rule ("CET-1CEST,M3.5.0,M10.5.0/3") for tests and pinned runs.
#include "engine/calendar/TimeZone.h"

#include <string>

namespace engine {

class SystemTimeZone final : public TimeZone {
public:
    /// The process's zone, as TZ (or its absence) says at start-up.
    SystemTimeZone() = default;
    /// A given TZ value. Unknown names read as UTC, as the C library does:
    /// check them with IsKnown first where the name comes from outside.
    explicit SystemTimeZone(std::string tz) : _tz(std::move(tz)), _own(true) {}

    TimeSpan UtcOffset(DateTime utc) const override;
    std::string Name() const override;

    /// True for a POSIX rule (letters then an offset: "CET-1CEST,...", "UTC0"),
    /// "UTC"/"GMT", or a name of a zone file in the database ("Europe/Berlin").
    /// Names with "..", a leading '/' or odd characters are refused unread.
    static bool IsKnown(const std::string& tz);

private:
    std::string _tz;
    bool _own = false;
};

} // namespace engine
