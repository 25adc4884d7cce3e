/*
 * Reads and writes the progress counters and the player name straight through SaveStore. Single
 * values have plain getters and setters, while RecordWin and MoveToLocation gather related keys in
 * a SaveBatch and commit once. Initialize should run before the counters are used, because the
 * plain getters do not check for negative values.
 */
#include "core/save/StatisticsManager.h"

#include "core/bootstrap/GameContainer.h"

#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <climits>
#include <cstdint>

using engine::SaveStore;

void StatisticsManager::Initialize() {
    engine::SaveBatch repairs;
    bool repaired = false;
    for (const char* key : {CompletedLevelsCountKey, CompletedBonusLevelsCountKey, StartedLevelsCountKey, BattlesCountKey,
                            CurrentLocationIndexKey, CurrentLocationLevelIndexKey}) {
        // A missing key loads as 0 and passes as valid. A stored -3 is logged and queued, and the
        // commit below runs just when something was queued.
        int stored = SaveStore::Load(key, 0);
        if (stored >= 0) continue;
        engine::Log::Warning("StatisticsManager: \"" + std::string(key) + "\" is " + std::to_string(stored) + " in " +
                             std::string(SaveStore::DefaultFile) + "; a counter is never below 0, so it reads as 0");
        repairs.Set(key, 0);
        repaired = true;
    }
    if (repaired) repairs.Commit();
}

// Adding 1 to INT_MAX would overflow a signed int, which is undefined behaviour in C++, so the
// value stays put.
int StatisticsManager::Increment(int value, const char* key) {
    if (value < INT_MAX) return value + 1;
    engine::Log::Warning("StatisticsManager: \"" + std::string(key) + "\" is at its largest value (" + std::to_string(INT_MAX) +
                         ") and stays there");
    return INT_MAX;
}

int StatisticsManager::FullCompletedLevelsCount() const {
    // Added in 64 bits because two int counters can exceed an int: 2147483647 + 1 gives
    // 2147483648, which is then clamped to 2147483647.
    int64_t sum = int64_t(CompletedLevelsCount()) + int64_t(CompletedBonusLevelsCount());
    return static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
}

// A bonus win with 4 bonus levels and level index 2 stores 5 and 3; the normal counter stays as it
// was. The callback runs before the commit, so what it sets lands in the same save, and it should
// leave the commit to this method.
void StatisticsManager::RecordWin(bool bonus, const std::function<void(engine::SaveBatch&)>& extra) {
    const char* counter = bonus ? CompletedBonusLevelsCountKey : CompletedLevelsCountKey;
    engine::SaveBatch batch;
    batch.Set(counter, Increment(SaveStore::Load(counter, 0), counter));
    batch.Set(CurrentLocationLevelIndexKey, Increment(CurrentLocationLevelIndex(), CurrentLocationLevelIndexKey));
    if (extra) extra(batch);
    batch.Commit();
}

// The index is stored unchecked, so the caller must pass a valid one.
void StatisticsManager::MoveToLocation(int locationIndex) {
    engine::SaveBatch batch;
    batch.Set(CurrentLocationLevelIndexKey, 0);
    batch.Set(CurrentLocationIndexKey, locationIndex);
    batch.Commit();
}

int StatisticsManager::CompletedLevelsCount() const { return SaveStore::Load(CompletedLevelsCountKey, 0); }
void StatisticsManager::SetCompletedLevelsCount(int v) { SaveStore::Save(CompletedLevelsCountKey, v); }
int StatisticsManager::CompletedBonusLevelsCount() const { return SaveStore::Load(CompletedBonusLevelsCountKey, 0); }
void StatisticsManager::SetCompletedBonusLevelsCount(int v) { SaveStore::Save(CompletedBonusLevelsCountKey, v); }
int StatisticsManager::StartedLevelsCount() const { return SaveStore::Load(StartedLevelsCountKey, 0); }
void StatisticsManager::SetStartedLevelsCount(int v) { SaveStore::Save(StartedLevelsCountKey, v); }
int StatisticsManager::BattlesCount() const { return SaveStore::Load(BattlesCountKey, 0); }
void StatisticsManager::SetBattlesCount(int v) { SaveStore::Save(BattlesCountKey, v); }
int StatisticsManager::CurrentLocationIndex() const { return SaveStore::Load(CurrentLocationIndexKey, 0); }
void StatisticsManager::SetCurrentLocationIndex(int v) { SaveStore::Save(CurrentLocationIndexKey, v); }
int StatisticsManager::CurrentLocationLevelIndex() const { return SaveStore::Load(CurrentLocationLevelIndexKey, 0); }
void StatisticsManager::SetCurrentLocationLevelIndex(int v) { SaveStore::Save(CurrentLocationLevelIndexKey, v); }

std::string StatisticsManager::PlayerName() const {
    // The default is a fallback for reading and is not saved, so a player without a stored name
    // follows any change of that text.
    return SaveStore::Load(PlayerNameKey, GameContainer::Instance()->GetTextsSettings().PlayerDefaultName);
}

void StatisticsManager::SetPlayerName(const std::string& name) {
    // Stored before the event, so a listener that calls PlayerName gets the new name.
    SaveStore::Save(PlayerNameKey, name);
    OnPlayerNameChanged.Invoke();
}
