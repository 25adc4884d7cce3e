/*
 * Component tied to its screen's show and hide calls, with destruction going through the same
 * Hide.
 */
#pragma once
// The menu's shop button: opens the skin shop over the level's menu.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
}
class HorizontalShopScreen;

class OpenShopButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(OpenShopButton, engine::Component)
public:
    engine::Button* _button = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void OnDestroy() override { Hide(); }
    // Static, so code that has no button at hand can open the shop as well; the screen comes back
    // as a plain pointer.
    static HorizontalShopScreen* OpenShop();

    static void Reflect(engine::Reflector<OpenShopButton>& r);

private:
    engine::Signal<>::Token _token = 0;
};
