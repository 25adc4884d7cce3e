#pragma once
#include <string>

/// The current level's record for analytics events (filled when a level is created).
struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::string LevelName;
    int LevelCount = 0;
    std::string LevelDiff;
    int LevelLoop = 0;
    bool LevelRandom = false;
    std::string LevelType;
    std::string LevelGameMode;
};
