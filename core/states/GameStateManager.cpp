/*
 * Carries out state changes: the new state is stored, the action registered for that pair of
 * states runs, and then the listeners are told. LocalGameStateManager adds the game's own
 * transitions on top.
 */
#include "core/states/GameStateManager.h"

#include "core/states/LocalGameStateManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "levels/results/GameScreen.h"
#include "ui/screens/ScreensManager.h"

ENGINE_REGISTER(GameStateManager)
ENGINE_REGISTER(LocalGameStateManager)

const char* ToString(GameState state) {
    for (const auto& [name, value] : engine::EnumNames<GameState>::Values())
        if (value == static_cast<long long>(state)) return name.c_str();
    // Reached for a number that has no named state.
    return "?";
}

void GameStateManager::SetGameState(GameState state) {
    if (state == _gameState) return;
    GameState prev = _gameState;
    // Stored before the action runs, so the action already sees the new state. If it sets another
    // state, that inner change is announced first and the outer call then announces the same final
    // state: an action for Game that sets Finish makes listeners hear Finish twice.
    _gameState = state;
    auto it = _registeredStates.find(state);
    if (it != _registeredStates.end()) {
        // Copy the callback: the action may register more transitions.
        std::function<void()> action;
        bool found = false;
        for (const GameStateSwitchInfo& info : it->second)
            if (info.PrevState == prev) {
                action = info.Callback;
                found = true;
                break;
            }
        if (found && action) action();
    }
    OnGameStateChanged.Invoke(_gameState);
}

void GameStateManager::RegisterState(GameState state, GameState prevState, std::function<void()> callback) {
    _registeredStates[state].push_back({prevState, std::move(callback)});
}

void GameStateManager::RegisterState(GameState state, const std::vector<GameState>& prevStates,
                                     std::function<void()> callback) {
    // Each previous state gets its own copy of the callback.
    for (GameState prev : prevStates) RegisterState(state, prev, callback);
}

void LocalGameStateManager::Initialize() {
    GameStateManager::Initialize();
    // Menu entered from Shop matches none of these, so no screen is shown here, but listeners are
    // still told.
    RegisterState(GameState::Menu, {GameState::None, GameState::Game, GameState::Finish},
                  [] { ScreensManager::Instance()->ShowScreen<GameScreen>(); });
    RegisterState(GameState::Game, GameState::Menu, [] { CommonLevelsManager::Instance()->StartLevel(); });
}
