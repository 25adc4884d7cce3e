#pragma once
// A two-state button: a click runs the callback, then the element shows the
// delegate's answer (music on, panel open, ...).
//   toggle->Initialize([] { SoundManager::Instance()->SwitchTracksAvailability(); },
//                      [] { return SoundManager::Instance()->IsAudioEnabled(); });
#include "engine/core/TypeInfo.h"
#include "ui/screens/IScreenComponent.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>

namespace engine {
class Button;
}

class SwitchableUiImage : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(SwitchableUiImage, engine::Component)
public:
    engine::Button* _button = nullptr;
    SwitchableUiElementBase* _switchableUiElement = nullptr;

    void Initialize(std::function<void()> clickCallback, std::function<bool()> activeDelegate);
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    /// Refreshes from the delegate, then listens to the button.
    void Show() override;
    void Hide() override;
    virtual void Refresh(bool isActive);
    /// What a click does (also for tests and the window player).
    void Click();
    engine::Button* Button() const { return _button; }

    static void Reflect(engine::Reflector<SwitchableUiImage>& r);

protected:
    bool ActiveNow() const { return _activeDelegate ? _activeDelegate() : false; }

private:
    std::function<void()> _clickCallback;
    std::function<bool()> _activeDelegate;
    engine::Signal<>::Token _clickToken = 0;
};
