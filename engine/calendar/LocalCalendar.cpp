/*
 * Holds the process-wide local time zone, one shared slot guarded by a mutex, so it can be read
 * and replaced from different threads.
 */
#include "engine/calendar/LocalCalendar.h"

#include "engine/calendar/SystemTimeZone.h"

#include <mutex>

namespace engine {
namespace {
struct ZoneState {
    std::mutex mutex;
    std::shared_ptr<const TimeZone> zone;
};

ZoneState& State() {
    static ZoneState state;
    return state;
}

std::shared_ptr<const TimeZone> SystemZone() {
    static const auto zone = std::make_shared<const SystemTimeZone>();
    return zone;
}
} // namespace

std::shared_ptr<const TimeZone> LocalCalendar::Zone() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An empty slot means the system zone. The returned shared_ptr keeps its zone alive after a
    // later SetZone.
    return s.zone ? s.zone : SystemZone();
}

void LocalCalendar::SetZone(std::shared_ptr<const TimeZone> zone) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.zone = std::move(zone);
}

void LocalCalendar::UseSystemZone() { SetZone(nullptr); }

} // namespace engine
