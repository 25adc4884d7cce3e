#pragma once
#include <string>

/// The current level's record for analytics events.
struct CurrentLevelAnalyticsInfo {
    int LevelNumber = 0;
    std::string LevelName;
    std::string LevelType;
    int LocationIndex = 0;
};
