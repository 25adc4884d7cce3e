#pragma once
// A single-line text input. While focused (clicked, or Select()), every
// character typed from the window's text events is one keystroke: it goes in
// at the caret and raises onValueChanged with the new text; Backspace and
// Delete remove a character, arrows/Home/End move the caret, Return submits.
// `_characterLimit` caps the length in characters. `_textComponent` shows
// the text (scrolled so the caret stays in view) with a blinking caret;
// `_placeholder` shows while the text is empty.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(InputField, Selectable)
public:
    Signal<const std::string&> onValueChanged;
    /// Editing ended: Return, Escape, or focus lost.
    Signal<const std::string&> onEndEdit;
    /// Return pressed.
    Signal<const std::string&> onSubmit;

    const std::string& GetText() const { return _text; }
    /// Replaces the text (cut to the character limit); raises onValueChanged when it changed.
    void SetText(const std::string& text);
    /// Sets the text without raising onValueChanged.
    void SetTextWithoutNotify(const std::string& text);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    /// Caret position in characters from the start.
    int GetCaretPosition() const { return _caret; }
    void SetCaretPosition(int characters);
    int GetCharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    void OnPointerClick(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKeyDown(KeyCode key) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Characters limit (0 = none).
    int _characterLimit = 0;
    std::string _text;
    Text* _textComponent = nullptr;
    Graphic* _placeholder = nullptr;
    /// Seconds of one caret on-off cycle (real time).
    float _caretBlinkRate = 0.85f;
    float _caretWidth = 2;
    bool _readOnly = false;
    static void Reflect(Reflector<InputField>& r);

private:
    int CharCount() const;
    size_t ByteOfChar(int index) const;
    void Notify();
    void RefreshDisplay();

    bool _focused = false;
    int _caret = 0;
    int _drawStart = 0;
    double _focusTime = 0;
};

} // namespace engine
