#pragma once
// Holds the global game state, runs the action registered for a transition
// (from one state into another) and announces every change.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/states/GameState.h"

#include "engine/core/Signal.h"

#include <functional>
#include <map>
#include <vector>

struct GameStateSwitchInfo {
    GameState PrevState = GameState::None;
    std::function<void()> Callback;
};

class GameStateManager : public SingletonBehaviour<GameStateManager> {
    ENGINE_TYPE(GameStateManager, SingletonBehaviour<GameStateManager>)
public:
    /// Raised after every change with the state current at that moment.
    engine::Signal<GameState> OnGameStateChanged;

    GameState GetGameState() const { return _gameState; }
    /// Changes the state: no-op when unchanged; else the first entry
    /// registered for (new, previous) runs, then OnGameStateChanged.
    void SetGameState(GameState state);

    void RegisterState(GameState state, GameState prevState, std::function<void()> callback);
    void RegisterState(GameState state, const std::vector<GameState>& prevStates, std::function<void()> callback);

protected:
    std::map<GameState, std::vector<GameStateSwitchInfo>> _registeredStates;
    GameState _gameState = GameState::None;
};
