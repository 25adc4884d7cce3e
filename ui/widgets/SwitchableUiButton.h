#pragma once
// A two-state button that also rewrites its label: "ON" in white, "OFF" in grey.
#include "ui/widgets/SwitchableUiImage.h"

#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"

#include <string>

namespace engine {
class Text;
}

class SwitchableUiButton : public SwitchableUiImage {
    ENGINE_TYPE(SwitchableUiButton, SwitchableUiImage)
public:
    engine::Text* _text = nullptr;
    std::string _enabledText;
    std::string _disabledText;
    engine::Color _enabledColor{1, 1, 1, 1};
    engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};

    void Refresh(bool isActive) override;
    static void Reflect(engine::Reflector<SwitchableUiButton>& r);
};
