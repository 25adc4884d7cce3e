#pragma once
// A single-line text input. Typing (from the window's text events) or
// SetText raises onValueChanged with the new text.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/core/TypeInfo.h"

#include <string>

namespace engine {

class InputField : public Component {
    ENGINE_TYPE(InputField, Component)
public:
    Signal<const std::string&> onValueChanged;

    const std::string& GetText() const { return _text; }
    /// Replaces the text; raises onValueChanged when it changed.
    void SetText(const std::string& text);
    /// Sets the text without raising onValueChanged.
    void SetTextWithoutNotify(const std::string& text) { _text = text; }
    /// Characters limit (0 = none).
    int _characterLimit = 0;
    std::string _text;
    static void Reflect(Reflector<InputField>& r);
};

} // namespace engine
