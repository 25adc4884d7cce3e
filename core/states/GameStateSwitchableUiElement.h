#pragma once
#include "core/states/GameState.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

#include <vector>

/// A piece of UI shown exactly in the listed states (driven by its controller).
class GameStateSwitchableUiElement : public engine::Component {
    ENGINE_TYPE(GameStateSwitchableUiElement, engine::Component)
public:
    std::vector<GameState> _activeStates;
    bool IsActiveIn(GameState state) const;
    static void Reflect(engine::Reflector<GameStateSwitchableUiElement>& r);
};
