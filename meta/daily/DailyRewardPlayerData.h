#pragma once
// What the player has claimed of the daily rewards, in "DailyRewardPlayerData.sav".
// Both keys are written together in one atomic save.
#include "engine/calendar/DateTime.h"

#include <cstdint>

class DailyRewardPlayerData {
public:
    struct SaveKeys {
        static constexpr const char* FILE_PATH = "DailyRewardPlayerData.sav";
        static constexpr const char* LAST_RECEIVE_DATE_TIME_KEY = "LAST_RECEIVE_DATE_TIME";
        static constexpr const char* NEXT_TO_RECEIVE_INDEX_KEY = "NEXT_TO_RECEIVE_INDEX";
    };

    /// Index of the next reward to claim, 0..the list's length.
    int32_t nextToReceiveIndex = 0;
    /// Local wall time of the last claim; a day before now on a fresh install.
    engine::DateTime lastReceiveDateTime;

    void LoadData();
    /// True once both keys are on disk.
    bool SaveData() const;
    void DeleteData();
};
