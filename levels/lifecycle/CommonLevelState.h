/*
 * Holds the stages a level passes through and the result it hands to its finish listeners, a loss
 * unless IsWin is set.
 */
#pragma once
#include "levels/results/FinishTypes.h"

#include "engine/data/Reflect.h"

#include <string>

enum class CommonLevelState { None = 0, Initialized = 1, Started = 2, Finished = 3 };
ENGINE_ENUM(CommonLevelState, None, Initialized, Started, Finished)

/// How a level ended.
class CommonLevelFinishInfo {
public:
    virtual ~CommonLevelFinishInfo() = default;
    bool IsWin = false;
    std::string FinishType = FinishTypes::Default;
};
