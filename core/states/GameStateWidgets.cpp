/*
 * Connects UI to the game state in both directions. GameStateSwitchableController listens for
 * changes while shown and switches its elements on or off, asking each one whether it belongs to
 * the state; ChangeGameStateButton turns a click into a state change. Both hold a subscription
 * token that is 0 when they are not listening.
 */
#include "core/states/ChangeGameStateButton.h"
#include "core/states/GameStateManager.h"
#include "core/states/GameStateSwitchableController.h"
#include "core/states/GameStateSwitchableUiElement.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

ENGINE_REGISTER(GameStateSwitchableUiElement)
ENGINE_REGISTER(GameStateSwitchableController)
ENGINE_REGISTER(ChangeGameStateButton)

void GameStateSwitchableUiElement::Reflect(engine::Reflector<GameStateSwitchableUiElement>& r) {
    r.Field("_activeStates", &GameStateSwitchableUiElement::_activeStates);
}

bool GameStateSwitchableUiElement::IsActiveIn(GameState state) const {
    // An element with an empty list is active in no state.
    return std::find(_activeStates.begin(), _activeStates.end(), state) != _activeStates.end();
}

void GameStateSwitchableController::Create() {
    // Collected once, because Apply switches elements off: collecting again at each Show would
    // miss those that are hidden at that moment.
    _switchableUiElements = GetComponentsInChildren<GameStateSwitchableUiElement>(false);
}

void GameStateSwitchableController::Show() {
    auto* manager = GameStateManager::Instance();
    if (_subscription) manager->OnGameStateChanged.RemoveListener(_subscription);
    _subscription = manager->OnGameStateChanged.AddListener([this](GameState state) { Apply(state); });
    // The signal reports just changes, so the current state must be applied by hand or the
    // elements would keep their old look until the next one.
    Apply(manager->GetGameState());
}

void GameStateSwitchableController::Hide() {
    if (_subscription) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_subscription);
    _subscription = 0;
}

void GameStateSwitchableController::Apply(GameState state) {
    // An element listing Menu and Shop goes off in Game and on in Shop. Destroyed elements stay in
    // the list and are skipped.
    for (GameStateSwitchableUiElement* element : _switchableUiElements)
        if (engine::Object::IsAlive(element)) element->GetSceneObject()->SetActive(element->IsActiveIn(state));
}

void ChangeGameStateButton::Reflect(engine::Reflector<ChangeGameStateButton>& r) {
    r.Field("_button", &ChangeGameStateButton::_button).Field("_switchState", &ChangeGameStateButton::_switchState);
}

void ChangeGameStateButton::Show() {
    if (!_button) _button = GetComponent<engine::Button>();
    if (!_button) {
        engine::Log::Error("ChangeGameStateButton on " + GetName() + " has no button");
        return;
    }
    // Drops the listener of an earlier Show, so one click does not call OnClick twice.
    if (_subscription) _button->onClick.RemoveListener(_subscription);
    _subscription = _button->onClick.AddListener([this] { OnClick(); });
}

void ChangeGameStateButton::Hide() {
    if (_button && _subscription) _button->onClick.RemoveListener(_subscription);
    _subscription = 0;
}

// A click while the target state is already current does nothing, as SetGameState returns early.
void ChangeGameStateButton::OnClick() { GameStateManager::Instance()->SetGameState(_switchState); }
