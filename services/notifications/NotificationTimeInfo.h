#pragma once
// When a notification fires: first at FireDate, then every RepeatInterval,
// TimesToShowCount times in all (at least once).
#include "engine/calendar/DateTime.h"
#include "engine/calendar/TimeSpan.h"

#include <algorithm>
#include <cstdint>

struct NotificationTimeInfo {
    NotificationTimeInfo() = default;
    NotificationTimeInfo(engine::DateTime fireDate, int32_t timesToShowCount, engine::TimeSpan repeatInterval)
        : FireDate(fireDate), RepeatInterval(repeatInterval), TimesToShowCount(std::max<int32_t>(1, timesToShowCount)) {}

    engine::DateTime FireDate;
    engine::TimeSpan RepeatInterval;
    int32_t TimesToShowCount = 1;
};
