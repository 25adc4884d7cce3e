#pragma once
// A card's state, stored level and price of its next level.
#include "meta/idle/IdleCardStates.h"
#include "meta/idle/IdleCardUpdateData.h"

#include <cstdint>
#include <string>

struct IdleCardDynamicData {
    IdleCardStates state = IdleCardStates::Locked;
    int32_t level = 0;
    int32_t price = 0;

    void Set(IdleCardStates newState, int32_t newLevel, int32_t newPrice) {
        state = newState;
        level = newLevel;
        price = newPrice;
    }
    /// Level text from `levelFormat` with level + 1; price "Max", "Free" or the number.
    IdleCardUpdateData GetUpdateData(const std::string& levelFormat) const;
};
