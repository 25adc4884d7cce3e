#pragma once
// A button that follows its screen: Show listens to the click, Hide stops.
// SoundButton and HapticButton add a click sound or a vibration.
#include "ui/screens/IScreenComponent.h"

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"
#include "engine/mobile/HapticImpactType.h"

#include <string>
#include <vector>

namespace engine {
class Button;
}

class ButtonBase : public engine::Component, public IScreenComponent {
    ENGINE_TYPE(ButtonBase, engine::Component)
public:
    /// The button; the one on this object when not set.
    engine::Button* button = nullptr;

    void Create() override;
    void Initialize(const ScreenBaseShowInfo*) override {}
    void Show() override;
    void Hide() override;
    virtual void Click() {}

    static void Reflect(engine::Reflector<ButtonBase>& r);

private:
    engine::Signal<>::Token _clickToken = 0;
};

/// Plays one random sound of `_clickSounds` on each click.
class SoundButton : public ButtonBase {
    ENGINE_TYPE(SoundButton, ButtonBase)
public:
    std::vector<std::string> _clickSounds;
    void Click() override;
    static void Reflect(engine::Reflector<SoundButton>& r);
};

/// Vibrates on each click (when the player's vibration switch is on).
class HapticButton : public ButtonBase {
    ENGINE_TYPE(HapticButton, ButtonBase)
public:
    engine::HapticImpactType impactFeedbackType = engine::HapticImpactType::Medium;
    void Click() override;
    static void Reflect(engine::Reflector<HapticButton>& r);
};
