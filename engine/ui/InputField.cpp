/*
 * Edits a line of UTF-8 text and shows the part that fits its label. Typed text and keys change
 * the string and the caret, then Notify redraws and reports the new value. The caret and the
 * scroll position count characters while the string is indexed in bytes, so edits go through
 * ByteOfChar. Focus gates all typing: ActivateInputField and DeactivateInputField switch it
 * together with the platform's text input. While focused, Update redraws on each call so the caret
 * can blink.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER(InputField)

void InputField::Reflect(Reflector<InputField>& r) {
    r.Field("_text", &InputField::_text)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_textComponent", &InputField::_textComponent)
        .Field("_placeholder", &InputField::_placeholder)
        .Field("_caretBlinkRate", &InputField::_caretBlinkRate)
        .Field("_caretWidth", &InputField::_caretWidth)
        .Field("_readOnly", &InputField::_readOnly);
}

namespace {
double Now() { return Runtime::Exists() ? Time::UnscaledTime() : 0.0; }

// Cuts on a UTF-8 character boundary after `limit` characters (0: no limit).
std::string Limit(const std::string& value, int limit) {
    if (limit <= 0) return value;
    int chars = 0;
    size_t i = 0;
    // Only bytes that start a character are counted, and the loop stops at the first one past the
    // limit. For "aéb" with limit 2 it stops at byte 3, keeping both bytes of é.
    for (; i < value.size(); ++i)
        if ((static_cast<unsigned char>(value[i]) & 0xC0) != 0x80 && chars++ == limit) break;
    return value.substr(0, i);
}
} // namespace

int InputField::CharCount() const { return static_cast<int>(TextGenerator::Decode(_text).size()); }

size_t InputField::ByteOfChar(int index) const {
    auto chars = TextGenerator::Decode(_text);
    if (index <= 0) return 0;
    // An index at or past the end maps to the end of the string, so a caret behind the last
    // character is valid and inserting there appends.
    if (index >= static_cast<int>(chars.size())) return _text.size();
    return chars[index].second;
}

void InputField::SetText(const std::string& text) {
    std::string value = Limit(text, _characterLimit);
    // Unchanged text raises no event, which also ends the loop when a listener sets the same value
    // again.
    if (value == _text) return;
    _text = value;
    _caret = std::min(_caret, CharCount());
    if (_focused) _caret = CharCount();
    Notify();
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    _text = Limit(text, _characterLimit);
    _caret = std::min(_caret, CharCount());
    RefreshDisplay();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = std::max(0, limit);
    // Cuts the present text to the new limit; listeners hear of it only if something was cut.
    SetText(_text);
}

void InputField::SetCaretPosition(int characters) {
    _caret = std::clamp(characters, 0, CharCount());
    _focusTime = Now(); // the caret shows at once after a move
    RefreshDisplay();
}

void InputField::Notify() {
    RefreshDisplay();
    onValueChanged.Invoke(_text);
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable() || !IsActiveAndEnabled()) return;
    // Set before Select, because OnSelect leads back here and the focus check then ends the second
    // call.
    _focused = true;
    _caret = CharCount();
    _focusTime = Now();
    if (!IsSelected()) Select();
    Input::SetTextInputActive(true);
    RefreshDisplay();
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event and the deselection, so a nested call through OnDeselect returns at
    // once and onEndEdit isn't raised twice.
    _focused = false;
    Input::SetTextInputActive(false);
    RefreshDisplay();
    onEndEdit.Invoke(_text);
    if (IsSelected()) EventSystem::SetSelected(nullptr);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnTextInput(const std::string& utf8) {
    if (!_focused || _readOnly) return;
    for (auto [cp, byte] : TextGenerator::Decode(utf8)) {
        if (cp == '\n' || cp == '\r') {
            // A line break acts as the Return key, and whatever follows it in the same input is
            // dropped.
            OnKeyDown(KeyCode::Return);
            return;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        if (_characterLimit > 0 && CharCount() >= _characterLimit) return;
        size_t len = 1;
        while (byte + len < utf8.size() && (static_cast<unsigned char>(utf8[byte + len]) & 0xC0) == 0x80) ++len;
        // Inserts the character with all its bytes. Each one notifies separately, so an input of
        // "ab" raises onValueChanged twice.
        _text.insert(ByteOfChar(_caret), utf8.substr(byte, len));
        ++_caret;
        _focusTime = Now();
        Notify();
    }
}

void InputField::OnKeyDown(KeyCode key) {
    if (!_focused) return;
    int count = CharCount();
    switch (key) {
    case KeyCode::Backspace:
        if (_readOnly || _caret == 0) return;
        // Removes a whole character: in "aé" with the caret at 2, bytes 1 and 2 go.
        _text.erase(ByteOfChar(_caret - 1), ByteOfChar(_caret) - ByteOfChar(_caret - 1));
        --_caret;
        Notify();
        break;
    case KeyCode::Delete:
        if (_readOnly || _caret >= count) return;
        _text.erase(ByteOfChar(_caret), ByteOfChar(_caret + 1) - ByteOfChar(_caret));
        Notify();
        break;
    case KeyCode::LeftArrow: SetCaretPosition(_caret - 1); break;
    case KeyCode::RightArrow: SetCaretPosition(_caret + 1); break;
    case KeyCode::Home: SetCaretPosition(0); break;
    case KeyCode::End: SetCaretPosition(count); break;
    case KeyCode::Return: {
        // A copy, so a submit listener that clears the field doesn't change the text being
        // reported. The onEndEdit that follows carries the text as it is by then.
        std::string text = _text;
        onSubmit.Invoke(text);
        DeactivateInputField();
        break;
    }
    case KeyCode::Escape: DeactivateInputField(); break;
    default: break;
    }
}

void InputField::RefreshDisplay() {
    if (Object::IsAlive(_placeholder)) _placeholder->SetEnabled(_text.empty());
    if (!Object::IsAlive(_textComponent)) return;
    Text* label = _textComponent;
    auto font = label->GetFont();
    RectTransform* rt = label->GetRectTransform();
    float width = rt ? rt->GetRect().width : 0.0f;
    int count = CharCount();
    _caret = std::clamp(_caret, 0, count);
    // When the caret moves left of the visible part, this pulls the start back to it.
    _drawStart = std::clamp(_drawStart, 0, _caret);
    std::string shown = _text;
    size_t shownStartByte = 0;
    if (font && width > 0) {
        float ppu = label->GetCanvas() ? label->GetCanvas()->GetScaleFactor() : 1.0f;
        auto measure = [&](int from, int to) {
            size_t a = ByteOfChar(from), b = ByteOfChar(to);
            return TextGenerator::MeasureWidth(std::string_view(_text).substr(a, b - a), *font, label->GetFontSize(), ppu);
        };
        // If five equally wide characters fit and the caret is at 8 of 10, the start moves from 0
        // to 3 and characters 3 to 7 are shown.
        if (measure(0, count) <= width) {
            _drawStart = 0;
        } else {
            // Scroll so the caret stays inside the box.
            while (_drawStart < _caret && measure(_drawStart, _caret) > width) ++_drawStart;
        }
        int drawEnd = _drawStart;
        while (drawEnd < count && measure(_drawStart, drawEnd + 1) <= width) ++drawEnd;
        shownStartByte = ByteOfChar(_drawStart);
        shown = _text.substr(shownStartByte, ByteOfChar(drawEnd) - shownStartByte);
    }
    label->SetText(shown);
    // The caret shows for the first half of each blink period, counted from the last focus or
    // caret move. A rate of 0 or less keeps it steady while focused.
    bool caretOn = _focused && _caretBlinkRate > 0
                       ? std::fmod(Now() - _focusTime, _caretBlinkRate) < _caretBlinkRate * 0.5
                       : _focused;
    // The label holds only the visible part, so the caret is passed as a byte offset from its
    // start; -1 when it is not to be drawn.
    label->SetCaret(caretOn ? static_cast<int>(ByteOfChar(_caret) - shownStartByte) : -1, _caretWidth);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    _caret = CharCount();
    RefreshDisplay();
}

void InputField::OnDisable() {
    // Ends editing first, so a field disabled while focused still turns text input off and raises
    // onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    if (_focused) RefreshDisplay();
}

} // namespace engine
