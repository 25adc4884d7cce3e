#pragma once
// A time-scale change: the scale to reach and the real seconds to ease
// there (0 applies it at once). Designer data: {"TimeScale": 0.05, "SwitchDuration": 0.5}.
#include "engine/data/Reflect.h"

struct TimeChangeInfo {
    /// 1 is normal speed, 0.05 the usual slow motion; must be > 0.
    float TimeScale = 1;
    /// Real seconds of the easing.
    float SwitchDuration = 0;

    static const TimeChangeInfo Default;            // 1 over 0.5 s
    static const TimeChangeInfo DefaultForce;       // 1 at once
    static const TimeChangeInfo DefaultSlowMo;      // 0.05 over 0.5 s
    static const TimeChangeInfo DefaultSlowMoForce; // 0.05 at once

    bool operator==(const TimeChangeInfo&) const = default;
    static void Reflect(engine::Reflector<TimeChangeInfo>& r) {
        r.Field("TimeScale", &TimeChangeInfo::TimeScale).Field("SwitchDuration", &TimeChangeInfo::SwitchDuration);
    }
};

inline constexpr TimeChangeInfo TimeChangeInfo::Default{1.0f, 0.5f};
inline constexpr TimeChangeInfo TimeChangeInfo::DefaultForce{1.0f, 0.0f};
inline constexpr TimeChangeInfo TimeChangeInfo::DefaultSlowMo{0.05f, 0.5f};
inline constexpr TimeChangeInfo TimeChangeInfo::DefaultSlowMoForce{0.05f, 0.0f};
