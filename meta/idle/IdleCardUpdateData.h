#pragma once
// The texts a card widget shows for its current state.
#include "meta/idle/IdleCardStates.h"

#include <string>

struct IdleCardUpdateData {
    IdleCardStates state = IdleCardStates::Locked;
    std::string levelText;
    std::string priceText;
};
