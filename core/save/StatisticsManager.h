#pragma once
// Progress counters kept in the default save file. Nothing is cached: every
// read loads and every write stores at once. Keys that move together (a
// win's count and level index; the step to the next location) are written
// in one atomic save, so a kill between them cannot lose or double a level.
// Stored counters are checked once per run: a negative one reads as 0 and
// is written back with a warning; raising a counter stops at INT_MAX.
#include "core/bootstrap/Singleton.h"

#include "engine/core/Signal.h"
#include "engine/storage/SaveBatch.h"

#include <functional>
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

    /// Repairs stored counters that no run of the game can have written.
    void Initialize() override;

    int CompletedLevelsCount() const;
    void SetCompletedLevelsCount(int value);
    int CompletedBonusLevelsCount() const;
    void SetCompletedBonusLevelsCount(int value);
    /// The sum, at most INT_MAX.
    int FullCompletedLevelsCount() const;
    int StartedLevelsCount() const;
    void SetStartedLevelsCount(int value);
    int BattlesCount() const;
    void SetBattlesCount(int value);
    int CurrentLocationIndex() const;
    void SetCurrentLocationIndex(int value);
    int CurrentLocationLevelIndex() const;
    void SetCurrentLocationLevelIndex(int value);
    /// A won level in one save: its completion counter (the bonus one when
    /// `bonus`) and the level index each grow by 1, with what `extra` sets
    /// (the payment the win is owed).
    void RecordWin(bool bonus, const std::function<void(engine::SaveBatch&)>& extra = {});
    /// The step to another location in one save: level index 0, location index `locationIndex`.
    void MoveToLocation(int locationIndex);
    /// `value` + 1, or INT_MAX with a warning naming `key` when that is where it is.
    static int Increment(int value, const char* key);

    /// Defaults to the UI texts' default player name.
    std::string PlayerName() const;
    void SetPlayerName(const std::string& name);
};
