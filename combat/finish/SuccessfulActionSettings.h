#pragma once
// The grade bands of the fatality indicator, in ascending order of MaxRatio.
// A ratio belongs to the first band whose MaxRatio is at least the ratio, so
// a stop exactly on a band's end is graded by that band. Designer data
// (Finish/FatalityGrades):
//   {"type": "SuccessfulActionSettings", "fields": {"actions": [
//     {"ActionType": "Bad", "MaxRatio": 0.3}, {"ActionType": "Medium", "MaxRatio": 0.45},
//     {"ActionType": "Perfect", "MaxRatio": 0.55}, ...]}}
#include "combat/finish/SuccessfulActionInfo.h"

#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <string>
#include <vector>

class SuccessfulActionSettings : public engine::Asset {
    ENGINE_TYPE(SuccessfulActionSettings, engine::Asset)
public:
    std::vector<SuccessfulActionInfo> actions;

    /// The first band (in array order) whose MaxRatio >= ratio; nullptr when
    /// the ratio is above every band (or not a number).
    const SuccessfulActionInfo* TypeForRatio(float ratio) const;

    /// Checks the bands cover 0..`upTo` in ascending order with a grade each;
    /// logs an error naming the asset and the field for each fault. True when clean.
    bool Validate(float upTo = 1.0f) const;

    static void Reflect(engine::Reflector<SuccessfulActionSettings>& r);
};
