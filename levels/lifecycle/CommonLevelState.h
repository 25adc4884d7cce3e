#pragma once
#include "engine/data/Reflect.h"

enum class CommonLevelState { None = 0, Initialized = 1, Started = 2, Finished = 3 };
ENGINE_ENUM(CommonLevelState, None, Initialized, Started, Finished)

/// Kinds of level finish.
struct FinishTypes {
    static constexpr const char* Default = "Default";
};

/// How a level ended.
class CommonLevelFinishInfo {
public:
    virtual ~CommonLevelFinishInfo() = default;
    bool IsWin = false;
    std::string FinishType = FinishTypes::Default;
};
