#pragma once
// The tab bar: at most one tab selected, the one picked last; back in the
// menu none is.
#include "ui/screens/ScreenBase.h"

#include "core/states/GameState.h"

#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

#include <vector>

class MenuPanelButton;

class MenuPanelPopupBase : public PopupBase {
    ENGINE_TYPE(MenuPanelPopupBase, PopupBase)
public:
    std::vector<MenuPanelButton*> _menuPanelButtons;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    /// The game state outlives the panel.
    void OnDestroy() override { StopListening(); }
    static void Reflect(engine::Reflector<MenuPanelPopupBase>& r);

private:
    void OnButtonSelected(MenuPanelButton* button);
    void OnGameStateChanged(GameState state);
    void DeselectAll();
    void StopListening();
    engine::Signal<GameState>::Token _stateToken = 0;
};
