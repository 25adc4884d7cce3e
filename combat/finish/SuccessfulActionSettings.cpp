/*
 * Looks up the grade for a stopped indicator and checks the bands it is looked up in. TypeForRatio
 * takes the first match in array order and does no sorting, so it relies on ascending bands;
 * Validate reports data that breaks this order but neither changes nor blocks it. ToString gives
 * the grades their names.
 */
#include "combat/finish/SuccessfulActionSettings.h"

#include "engine/log/Log.h"

#include <cmath>

ENGINE_REGISTER(SuccessfulActionSettings)

const char* ToString(SuccessfulActionType type) {
    switch (type) {
    case SuccessfulActionType::None: return "None";
    case SuccessfulActionType::Perfect: return "Perfect";
    case SuccessfulActionType::Medium: return "Medium";
    case SuccessfulActionType::Bad: return "Bad";
    }
    return "None";
}

void SuccessfulActionSettings::Reflect(engine::Reflector<SuccessfulActionSettings>& r) {
    r.Field("actions", &SuccessfulActionSettings::actions);
}

// With bands ending at 0.3, 0.45 and 0.55, a ratio of 0.5 passes the first two and gets the third,
// while 0.6 gets nullptr. A negative ratio falls into the first band. The result points into
// actions, so it must not be kept across changes to that vector.
const SuccessfulActionInfo* SuccessfulActionSettings::TypeForRatio(float ratio) const {
    if (std::isnan(ratio)) return nullptr;
    for (const SuccessfulActionInfo& info : actions)
        if (info.MaxRatio >= ratio) return &info;
    return nullptr;
}

bool SuccessfulActionSettings::Validate(float upTo) const {
    std::string name = GetResourcePath().empty() ? std::string("SuccessfulActionSettings (inline)") : GetResourcePath();
    bool ok = true;
    if (actions.empty()) {
        engine::Log::Error(name + ": actions: no grade bands; every stop will count as Bad");
        // Returns early because the coverage check at the end calls actions.back(), which needs at
        // least one band.
        return false;
    }
    for (size_t i = 0; i < actions.size(); ++i) {
        const SuccessfulActionInfo& a = actions[i];
        std::string field = name + ": actions[" + std::to_string(i) + "]";
        if (a.ActionType == SuccessfulActionType::None) {
            engine::Log::Error(field + ".ActionType: None is not a grade");
            ok = false;
        }
        if (!std::isfinite(a.MaxRatio)) {
            engine::Log::Error(field + ".MaxRatio: not a finite number");
            ok = false;
        } else if (i > 0 && a.MaxRatio < actions[i - 1].MaxRatio) {
            // A band below its predecessor's end is unreachable: the earlier one takes its ratios.
            engine::Log::Error(field + ".MaxRatio: " + std::to_string(a.MaxRatio) + " is below the band before it (" +
                               std::to_string(actions[i - 1].MaxRatio) + "); bands must ascend");
            ok = false;
        }
    }
    // An upTo of minus infinity switches this check off, since no value is below it.
    if (actions.back().MaxRatio < upTo) {
        engine::Log::Error(name + ": actions[" + std::to_string(actions.size() - 1) + "].MaxRatio: " +
                           std::to_string(actions.back().MaxRatio) + " leaves stops up to " + std::to_string(upTo) +
                           " without a grade; they will count as Bad");
        ok = false;
    }
    return ok;
}
