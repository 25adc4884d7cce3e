#pragma once
// A checkbox: its value is "True" or "False"; every change applies it.
#include "services/marketing/UiElementBase.h"

namespace engine {
class Toggle;
}

namespace Marketing {

class ToggleUiElement : public UiElementBase {
    ENGINE_TYPE(ToggleUiElement, UiElementBase)
public:
    engine::Toggle* _toggle = nullptr;

    std::string Value() const override;
    /// Sets the checkbox and applies ("True"/"False", any letter case).
    void SetValue(const std::string& value) override;
    void Bind() override;
    void OnDestroy() override;

    static void Reflect(engine::Reflector<ToggleUiElement>& r);

private:
    engine::Signal<bool>::Token _changeToken = 0;
};

} // namespace Marketing
