/*
 * Lets a plain on/off call drive a button in the way the switch type picks, so a group can treat
 * it like its other elements.
 */
#pragma once
// Switches a button: its component enabled, its interactable flag, or its object.
#include "engine/core/TypeInfo.h"
#include "ui/widgets/SwitchableUiElementBase.h"

namespace engine {
class Button;
}

enum class SwitchableButtonType { None = 0, Enabling = 1, Interactable = 2, Activity = 3 };

class SwitchableUiButtonElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiButtonElement, SwitchableUiElementBase)
public:
    engine::Button* _button = nullptr;
    // With None the state is recorded but the button stays untouched.
    SwitchableButtonType _switchType = SwitchableButtonType::None;

    void SwitchActivity(bool isActive) override;
    static void Reflect(engine::Reflector<SwitchableUiButtonElement>& r);
};
