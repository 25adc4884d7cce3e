#pragma once
// A zone with one offset all year (UTC, UTC+05:30): no daylight saving.
#include "engine/calendar/TimeZone.h"

namespace engine {

class FixedOffsetTimeZone final : public TimeZone {
public:
    explicit FixedOffsetTimeZone(TimeSpan offset = TimeSpan::Zero()) : _offset(offset) {}
    TimeSpan UtcOffset(DateTime) const override { return _offset; }
    /// "UTC", "UTC+05:30", "UTC-03:00".
    std::string Name() const override;

private:
    TimeSpan _offset;
};

} // namespace engine
