#pragma once
// Switches the state-bound UI elements below it while its screen is shown.
#include "core/states/GameStateSwitchableUiElement.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Signal.h"

class GameStateSwitchableController : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(GameStateSwitchableController, engine::Component)
public:
    /// Collects the elements among its own and its descendants' components that are active now.
    void Create() override;
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;

    std::vector<GameStateSwitchableUiElement*> _switchableUiElements;

private:
    void Apply(GameState state);
    engine::Signal<GameState>::Token _subscription = 0;
};
