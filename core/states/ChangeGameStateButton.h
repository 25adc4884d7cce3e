/*
 * Lets a button change the game state while its screen is shown: Show subscribes to the click,
 * Hide drops the subscription, and a click passes the configured state to GameStateManager.
 */
#pragma once
// A button that sets the game state when clicked (the play button sets Game).
#include "core/states/GameState.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

class ChangeGameStateButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ChangeGameStateButton, engine::Component)
public:
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;
    GameState SwitchState() const { return _switchState; }

    // May stay null in the data; Show then looks for a button on the same object.
    engine::Button* _button = nullptr;
    GameState _switchState = GameState::None;
    static void Reflect(engine::Reflector<ChangeGameStateButton>& r);

private:
    void OnClick();
    // 0 means not subscribed.
    engine::Signal<>::Token _subscription = 0;
};
