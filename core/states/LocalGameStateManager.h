#pragma once
// The game's own transitions: entering Menu shows the game screen; Menu to
// Game starts the current level.
#include "core/states/GameStateManager.h"

class LocalGameStateManager : public GameStateManager {
    ENGINE_TYPE(LocalGameStateManager, GameStateManager)
public:
    void Initialize() override;
};
