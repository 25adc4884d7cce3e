#pragma once
// Price and coin modificator of one card level.
#include <cstdint>

struct IdleLevelInfo {
    float modificator = 0;
    int32_t price = 0;
};
