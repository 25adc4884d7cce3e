/*
 * Turns a tap on its button into an event, leaving the choice of the current section to whoever
 * listens and calls SwitchActivity back.
 */
#pragma once
// A tab that selects its section; shown lit while the section is current.
#include "core/utils/Event.h"
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
}
class SwitchableUiElementBase;

class SelectShopSectionButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(SelectShopSectionButton, engine::Component)
public:
    Event<> OnSectionButtonClicked;
    engine::Button* _selectSectionButton = nullptr;
    SwitchableUiElementBase* _switchable = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    // Unlike the other menu buttons, hiding does nothing here, so what Show set up stays in place.
    void Hide() override {}
    void SwitchActivity(bool isActive);
    void OnDestroy() override;

    static void Reflect(engine::Reflector<SelectShopSectionButton>& r);

private:
    engine::Signal<>::Token _token = 0;
};
