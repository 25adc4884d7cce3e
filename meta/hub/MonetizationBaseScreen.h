#pragma once
// Base of the screens the hub opens: their close button leads back to the hub.
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
}

namespace Monetization::Example {

class MonetizationBaseScreen : public ScreenBase {
    ENGINE_TYPE(MonetizationBaseScreen, ScreenBase)
public:
    engine::Button* closeButton = nullptr;

    bool Show() override;
    bool Hide(const ScreenBaseHideInfo* data) override;
    void OnDestroy() override;
    /// Shows the hub again (the screens manager hides this screen on the way).
    virtual void OnCloseButtonClicked();

    static void Reflect(engine::Reflector<MonetizationBaseScreen>& r);

private:
    void RemoveCloseListener();
    engine::Signal<>::Token _closeToken = 0;
};

} // namespace Monetization::Example
