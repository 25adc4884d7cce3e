#pragma once
// A text input; its value is its text. Setting it applies nothing.
#include "services/marketing/UiElementBase.h"

namespace engine {
class InputField;
}

namespace Marketing {

class FieldUiElement : public UiElementBase {
    ENGINE_TYPE(FieldUiElement, UiElementBase)
public:
    engine::InputField* _inputField = nullptr;

    std::string Value() const override;
    void SetValue(const std::string& value) override;

    static void Reflect(engine::Reflector<FieldUiElement>& r);
};

} // namespace Marketing
