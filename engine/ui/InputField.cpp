#include "engine/ui/InputField.h"

#include "engine/data/Reflect.h"

namespace engine {

ENGINE_REGISTER(InputField)

void InputField::Reflect(Reflector<InputField>& r) {
    r.Field("_text", &InputField::_text).Field("_characterLimit", &InputField::_characterLimit);
}

void InputField::SetText(const std::string& text) {
    std::string value = text;
    if (_characterLimit > 0) {
        // Cut on a UTF-8 character boundary.
        int chars = 0;
        size_t i = 0;
        for (; i < value.size(); ++i)
            if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && chars++ == _characterLimit) break;
        value.resize(i);
    }
    if (value == _text) return;
    _text = value;
    onValueChanged.Invoke(_text);
}

} // namespace engine
