/*
 * Ties a menu button to the hub through the screen component calls: Show and Hide are the working
 * pair, while Create and Initialize do nothing.
 */
#pragma once
// The menu's button that opens the meta features hub.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
}

class OpenMonetizationButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(OpenMonetizationButton, engine::Component)
public:
    engine::Button* _button = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    // Hide can run here without a Show before it, so it must tolerate that.
    void OnDestroy() override { Hide(); }

    static void Reflect(engine::Reflector<OpenMonetizationButton>& r) { r.Field("_button", &OpenMonetizationButton::_button); }

private:
    engine::Signal<>::Token _token = 0;
};
