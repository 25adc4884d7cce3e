/*
 * Counts and logs level creations and starts; LevelsManager runs the base count first when it
 * creates a level and then puts the game in the Menu state.
 */
#include "levels/lifecycle/CommonLevelsManager.h"

#include "core/states/GameStateManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(CommonLevelsManager)
ENGINE_REGISTER(LevelsManager)

void CommonLevelsManager::CreateLevel() {
    ++_created;
    engine::Log::Info("Level created (" + std::to_string(_created) + ")");
}

void CommonLevelsManager::StartLevel() {
    ++_started;
    engine::Log::Info("Level started (" + std::to_string(_started) + ")");
}

void LevelsManager::CreateLevel() {
    CommonLevelsManager::CreateLevel();
    GameStateManager::Instance()->SetGameState(GameState::Menu);
}
