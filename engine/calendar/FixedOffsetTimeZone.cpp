/*
 * Formats a constant offset as a zone name, with zero shown as plain UTC.
 */
#include "engine/calendar/FixedOffsetTimeZone.h"

#include <cstdio>

namespace engine {

std::string FixedOffsetTimeZone::Name() const {
    if (_offset == TimeSpan::Zero()) return "UTC";
    const int64_t minutes = _offset.Ticks() / TimeSpan::TicksPerMinute;
    // Splitting the magnitude keeps the sign out of both fields: -90 gives UTC-01:30.
    const int64_t magnitude = minutes < 0 ? -minutes : minutes;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "UTC%c%02d:%02d", minutes < 0 ? '-' : '+', int(magnitude / 60),
                  int(magnitude % 60));
    return buffer;
}

} // namespace engine
