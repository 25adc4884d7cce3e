#pragma once
// One slice of a wheel of fortune; derived configurations add the prize.
#include "engine/data/Reflect.h"

namespace MonetizationFramework::WheelOfFortune {

struct BaseWheelSliceConfiguration {
    /// A big prize: held back by the lose-streak rule.
    bool exceptionalReward = false;

    template <class R>
    static void ReflectBase(R& r) {
        r.Field("exceptionalReward", &BaseWheelSliceConfiguration::exceptionalReward);
    }
};

} // namespace MonetizationFramework::WheelOfFortune
