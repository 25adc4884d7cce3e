/*
 * Runs the tab selection of the menu panel. A click on a tab's image marks the tab and raises
 * OnSelected; the panel answers by clearing every tab and selecting the chosen one, which
 * refreshes the images. The panel listens to its tabs and to the game state only between Show and
 * Hide, while each tab works out its own first look from the current state.
 */
#include "ui/widgets/MenuPanelButton.h"
#include "ui/widgets/MenuPanelPopupBase.h"
#include "ui/widgets/SwitchableUiImage.h"

#include "core/states/ChangeGameStateButton.h"
#include "core/states/GameStateManager.h"

#include "engine/data/Reflect.h"

ENGINE_REGISTER(MenuPanelButton)
ENGINE_REGISTER(MenuPanelPopupBase)

// ---------------------------------------------------------------- tab

void MenuPanelButton::Reflect(engine::Reflector<MenuPanelButton>& r) {
    r.Field("_selectSwitchableUiImage", &MenuPanelButton::_selectSwitchableUiImage)
        .Field("_changeGameStateButton", &MenuPanelButton::_changeGameStateButton);
}

void MenuPanelButton::Initialize(const ScreenBaseShowInfo*) {
    if (!engine::Object::IsAlive(_selectSwitchableUiImage)) return;
    // The first callback runs on a click, the second reports the state to draw. Both capture this
    // tab, so it must outlive their use by the image.
    _selectSwitchableUiImage->Initialize(
        [this] {
            _isSelected = true;
            OnSelected.Invoke(this);
        },
        [this] { return _isSelected; });
}

void MenuPanelButton::Show() {
    // A tab without a live game-state button always starts unselected.
    const bool inItsState = engine::Object::IsAlive(_changeGameStateButton) &&
                            GameStateManager::Instance()->GetGameState() == _changeGameStateButton->SwitchState();
    SetSelected(inItsState);
}

void MenuPanelButton::SetSelected(bool selected) {
    _isSelected = selected;
    if (engine::Object::IsAlive(_selectSwitchableUiImage)) _selectSwitchableUiImage->Refresh(selected);
}

// ---------------------------------------------------------------- tab bar

void MenuPanelPopupBase::Reflect(engine::Reflector<MenuPanelPopupBase>& r) {
    r.Field("_menuPanelButtons", &MenuPanelPopupBase::_menuPanelButtons);
}

bool MenuPanelPopupBase::Show() {
    if (!PopupBase::Show()) return false;
    // Drops earlier subscriptions first, so a repeated Show does not handle each event twice.
    StopListening();
    _stateToken = GameStateManager::Instance()->OnGameStateChanged.AddListener([this](GameState s) { OnGameStateChanged(s); });
    for (MenuPanelButton* b : _menuPanelButtons)
        if (engine::Object::IsAlive(b)) b->OnSelected.Add(this, [this](MenuPanelButton* chosen) { OnButtonSelected(chosen); });
    return true;
}

bool MenuPanelPopupBase::Hide(const ScreenBaseHideInfo* data) {
    if (!PopupBase::Hide(data)) return false;
    StopListening();
    return true;
}

void MenuPanelPopupBase::StopListening() {
    // OnDestroy also ends here, possibly after the manager is gone, so the manager is fetched only
    // while it exists.
    if (_stateToken && GameStateManager::HasInstance()) GameStateManager::Instance()->OnGameStateChanged.RemoveListener(_stateToken);
    _stateToken = 0;
    for (MenuPanelButton* b : _menuPanelButtons)
        if (engine::Object::IsAlive(b)) b->OnSelected.RemoveAll(this);
}

void MenuPanelPopupBase::OnButtonSelected(MenuPanelButton* button) {
    // Clearing comes first because the chosen tab is cleared too; in the other order nothing would
    // stay selected.
    DeselectAll();
    if (engine::Object::IsAlive(button)) button->SetSelected(true);
}

void MenuPanelPopupBase::OnGameStateChanged(GameState state) {
    // Other states leave the last pick as it is.
    if (state == GameState::Menu) DeselectAll();
}

void MenuPanelPopupBase::DeselectAll() {
    for (MenuPanelButton* b : _menuPanelButtons)
        if (engine::Object::IsAlive(b)) b->SetSelected(false);
}
