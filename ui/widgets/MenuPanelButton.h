#pragma once
// One tab of the menu panel: shows itself selected while the game is in the
// state its game-state button switches to, or after the player picked it.
#include "ui/screens/IScreenComponent.h"

#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"

class ChangeGameStateButton;
class SwitchableUiImage;

class MenuPanelButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(MenuPanelButton, engine::Component)
public:
    /// The player picked this tab.
    Event<MenuPanelButton*> OnSelected;

    /// Shows selected / not selected; its click picks the tab.
    SwitchableUiImage* _selectSwitchableUiImage = nullptr;
    /// The state this tab leads to.
    ChangeGameStateButton* _changeGameStateButton = nullptr;

    bool IsSelected() const { return _isSelected; }
    void SetSelected(bool selected);

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override;
    void Show() override;
    void Hide() override {}

    static void Reflect(engine::Reflector<MenuPanelButton>& r);

private:
    bool _isSelected = false;
};
