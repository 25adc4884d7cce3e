#pragma once
// The result screens after a level, and the button that builds the next level.
#include "ui/screens/IScreenComponent.h"
#include "ui/screens/ScreenBase.h"

#include "engine/core/Signal.h"
#include "engine/ui/Button.h"

class FinishWinScreen : public ScreenBase {
    ENGINE_TYPE(FinishWinScreen, ScreenBase)
};

class FinishLoseScreen : public ScreenBase {
    ENGINE_TYPE(FinishLoseScreen, ScreenBase)
};

/// Creates the level at the (new) catalogue position: the next one after a
/// win, the same one after a loss.
class CreateLevelButton : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(CreateLevelButton, engine::Component)
public:
    engine::Button* _button = nullptr;
    void Create() override {}
    void Initialize(const ScreenBaseShowInfo* info) override {}
    void Show() override;
    void Hide() override;
    static void Reflect(engine::Reflector<CreateLevelButton>& r);

private:
    engine::Signal<>::Token _subscription = 0;
};
