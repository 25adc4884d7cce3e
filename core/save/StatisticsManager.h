#pragma once
// Progress counters kept in the default save file. Nothing is cached: every
// read loads and every write stores at once.
#include "core/bootstrap/Singleton.h"

#include "engine/core/Signal.h"

#include <string>

class StatisticsManager : public Singleton<StatisticsManager> {
public:
    static constexpr const char* CompletedLevelsCountKey = "completed_levels_count";
    static constexpr const char* CompletedBonusLevelsCountKey = "completed_bonus_levels_count";
    static constexpr const char* StartedLevelsCountKey = "started_levels_count";
    static constexpr const char* BattlesCountKey = "battles_count";
    static constexpr const char* CurrentLocationIndexKey = "current_location_index";
    static constexpr const char* CurrentLocationLevelIndexKey = "current_location_level_index";
    static constexpr const char* PlayerNameKey = "player_name";

    /// Raised after each write of the player name.
    engine::Signal<> OnPlayerNameChanged;

    int CompletedLevelsCount() const;
    void SetCompletedLevelsCount(int value);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int value);
    int FullCompletedLevelsCount() const { return CompletedLevelsCount() + CompletedBonusLevelsCount(); }
    int StartedLevelsCount() const;
    void SetStartedLevelsCount(int value);
    int BattlesCount() const;
    void SetBattlesCount(int value);
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int value);
    int CurrentLocationLevelIndex() const;
    void SetCurrentLocationLevelIndex(int value);
    /// Defaults to the UI texts' default player name.
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);
};
