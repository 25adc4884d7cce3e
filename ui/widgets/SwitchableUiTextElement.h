/*
 * Keeps two looks for one text behind the common on/off interface, so the caller passes only a
 * bool and never handles colours or strings itself.
 */
#pragma once
// Switches a text's colour and/or words (the _type bits: Color = 1, Text = 2).
#include "engine/core/TypeInfo.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include "engine/math/Color.h"

#include <string>

namespace engine {
class Text;
}

class SwitchableUiTextElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiTextElement, SwitchableUiElementBase)
public:
    // Bits, not a plain choice: 1 | 2 = 3 covers colour and words together.
    static constexpr int None = 0, ColorBit = 1, TextBit = 2;

    engine::Text* _text = nullptr;
    int _type = ColorBit;
    engine::Color _enableColor{1, 1, 1, 1};
    engine::Color _disableColor{0.5f, 0.5f, 0.5f, 1};
    std::string _enableText;
    std::string _disableText;

    int Type() const { return _type; }
    engine::Text* Text() const { return _text; }
    void SwitchActivity(bool isActive) override;

    static void Reflect(engine::Reflector<SwitchableUiTextElement>& r);
};
