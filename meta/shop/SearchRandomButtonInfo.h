#pragma once
#include "engine/data/Reflect.h"

#include <cstdint>

/// The random search's hops: SearchesCount flashes, the i-th (from 0)
/// followed by TimeBetweenSwitch + IncreaseTimeDelta x i game seconds.
struct SearchRandomButtonInfo {
    int32_t SearchesCount = 8;
    float TimeBetweenSwitch = 0.1f;
    float IncreaseTimeDelta = 0.05f;

    static void Reflect(engine::Reflector<SearchRandomButtonInfo>& r) {
        r.Field("SearchesCount", &SearchRandomButtonInfo::SearchesCount)
            .Field("TimeBetweenSwitch", &SearchRandomButtonInfo::TimeBetweenSwitch)
            .Field("IncreaseTimeDelta", &SearchRandomButtonInfo::IncreaseTimeDelta);
    }
};
