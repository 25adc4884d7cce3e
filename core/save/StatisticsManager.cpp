#include "core/save/StatisticsManager.h"

#include "core/bootstrap/GameContainer.h"

#include "engine/storage/SaveStore.h"

using engine::SaveStore;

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
    return SaveStore::Load(PlayerNameKey, GameContainer::Instance()->GetTextsSettings().PlayerDefaultName);
}

void StatisticsManager::SetPlayerName(const std::string& name) {
    SaveStore::Save(PlayerNameKey, name);
    OnPlayerNameChanged.Invoke();
}
