#pragma once
// One grade band of the fatality indicator: stops at ratios up to MaxRatio
// (inclusive) get ActionType. Designer data:
//   {"ActionType": "Perfect", "MaxRatio": 0.55, "ResultValue": 3}
#include "combat/finish/SuccessfulActionType.h"

#include "engine/data/Reflect.h"

struct SuccessfulActionInfo {
    SuccessfulActionType ActionType = SuccessfulActionType::None;
    /// Upper end of the band, inclusive; a ratio 0..1 (or a raw indicator
    /// value when the indicator grades by value).
    float MaxRatio = 0;
    /// A designer value that comes with the grade (a score, a multiplier).
    float ResultValue = 0;

    bool operator==(const SuccessfulActionInfo&) const = default;
    static void Reflect(engine::Reflector<SuccessfulActionInfo>& r) {
        r.Field("ActionType", &SuccessfulActionInfo::ActionType)
            .Field("MaxRatio", &SuccessfulActionInfo::MaxRatio)
            .Field("ResultValue", &SuccessfulActionInfo::ResultValue);
    }
};
