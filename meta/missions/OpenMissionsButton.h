/*
 * Component tied to its screen's show and hide calls; destruction runs the same Hide, so removing
 * it while shown gets the same cleanup as hiding.
 */
#pragma once
// The menu's missions button: opens the daily missions screen over the menu.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/data/Reflect.h"

namespace engine {
class Button;
}

class OpenMissionsButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(OpenMissionsButton, engine::Component)
public:
    engine::Button* _button = nullptr;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    void OnDestroy() override { Hide(); }

    static void Reflect(engine::Reflector<OpenMissionsButton>& r);

private:
    // Starts at 0, the value sibling components treat as "no listener held".
    engine::Signal<>::Token _token = 0;
};
