#pragma once
// A drop-down; its value is the selected option's text. Setting it does nothing.
#include "services/marketing/UiElementBase.h"

#include <vector>

namespace engine {
class Dropdown;
}

namespace Marketing {

class EnumUiElement : public UiElementBase {
    ENGINE_TYPE(EnumUiElement, UiElementBase)
public:
    engine::Dropdown* _dropdown = nullptr;

    std::string Value() const override;
    void SetValue(const std::string&) override {}
    void SetValues(const std::vector<std::string>& values);

    static void Reflect(engine::Reflector<EnumUiElement>& r);
};

} // namespace Marketing
