#pragma once
// A hint that hides while the player touches the game and comes back a
// moment after the finger lifts ("swipe to fight" over the arena).
#include "ui/screens/IScreenComponent.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "core/time/Timer.h"

#include "engine/core/TypeInfo.h"

#include <memory>

namespace engine {
class SceneObject;
}
class CommonInputReader;

class SwitchableByInputUiElement : public SwitchableUiElementBase, public IScreenComponent {
    ENGINE_TYPE(SwitchableByInputUiElement, SwitchableUiElementBase)
public:
    /// What shows and hides.
    engine::SceneObject* _rootObject = nullptr;
    /// Game seconds after a release before the root shows again (ballpark 0.5 - 2).
    float _delayToShow = 1.0f;
    /// The touch area's reader; shared with the fighter's input, each user initialises it.
    CommonInputReader* _inputReader = nullptr;
    /// Whether the root is shown when the screen shows, before any touch.
    bool _shouldShowOnDefault = true;

    void Create() override {}
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    /// Sets the root at once (a timer still running may show it later).
    void SwitchActivity(bool isActive) override;
    /// Leaves the reader: it outlives the hint's screen.
    void OnDestroy() override { Hide(); }

    static void Reflect(engine::Reflector<SwitchableByInputUiElement>& r);

private:
    void OnPressed();
    void OnReleased();
    void StopTimer();

    std::unique_ptr<CustomUpdate::Timer> _delayTimer;
    bool _listening = false;
};
