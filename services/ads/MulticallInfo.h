#pragma once
// A key of the call locker and how long a call locks it.
#include <string>

struct MulticallInfo {
    std::string Key;
    /// Real seconds; 0.05 lets one coin sound through per 50 ms.
    float LockTime = 0;

    static MulticallInfo Default() { return {"", 0.05f}; }
    static MulticallInfo CoinsFinishFlyIteraction() { return {"coins_finish_fly_iteraction", 0.05f}; }
};
