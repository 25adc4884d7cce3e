/*
 * Applies an on/off state to buttons, images, texts and groups of them. Each element records the
 * state in SwitchActivity and then changes its own target, and a group passes the call on to its
 * members. SwitchableUiImage puts a click in front of such an element: Show subscribes to the
 * button, Click runs the owner's callback, and Refresh then pushes the resulting state into the
 * element. SwitchableUiButton extends Refresh to update a label as well.
 */
#include "ui/widgets/SwitchableUiButton.h"
#include "ui/widgets/SwitchableUiButtonElement.h"
#include "ui/widgets/SwitchableUiGroupElement.h"
#include "ui/widgets/SwitchableUiImage.h"
#include "ui/widgets/SwitchableUiImageElement.h"
#include "ui/widgets/SwitchableUiTextElement.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Reflect.h"
#include "engine/render/FieldCodecs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

ENGINE_ENUM(SwitchableButtonType, None, Enabling, Interactable, Activity)

ENGINE_REGISTER(SwitchableUiElementBase)
ENGINE_REGISTER(SwitchableUiButtonElement)
ENGINE_REGISTER(SwitchableUiImageElement)
ENGINE_REGISTER(SwitchableUiTextElement)
ENGINE_REGISTER(SwitchableUiGroupElement)
ENGINE_REGISTER(SwitchableUiImage)
ENGINE_REGISTER(SwitchableUiButton)

void SwitchableUiButtonElement::Reflect(engine::Reflector<SwitchableUiButtonElement>& r) {
    r.Field("_button", &SwitchableUiButtonElement::_button).Field("_switchType", &SwitchableUiButtonElement::_switchType);
}

void SwitchableUiButtonElement::SwitchActivity(bool isActive) {
    // The state is recorded before the target is checked, so it is kept even when there is no live
    // button.
    _isOn = isActive;
    if (!engine::Object::IsAlive(_button)) return;
    switch (_switchType) {
    case SwitchableButtonType::Enabling: _button->SetEnabled(isActive); break;
    case SwitchableButtonType::Interactable: _button->SetInteractable(isActive); break;
    // Acts on the whole scene object, not just the button component as Enabling does.
    case SwitchableButtonType::Activity: _button->GetSceneObject()->SetActive(isActive); break;
    case SwitchableButtonType::None: break;
    }
}

void SwitchableUiImageElement::Reflect(engine::Reflector<SwitchableUiImageElement>& r) {
    r.Field("_image", &SwitchableUiImageElement::_image)
        .Field("_type", &SwitchableUiImageElement::_type)
        .Field("_enableColor", &SwitchableUiImageElement::_enableColor)
        .Field("_disableColor", &SwitchableUiImageElement::_disableColor)
        .Field("_enableSprite", &SwitchableUiImageElement::_enableSprite)
        .Field("_disableSprite", &SwitchableUiImageElement::_disableSprite);
}

void SwitchableUiImageElement::SwitchActivity(bool isActive) {
    _isOn = isActive;
    if (!engine::Object::IsAlive(_image)) return;
    // The type is a set of bits tested one by one: with both set, color and sprite change
    // together, and with neither only the recorded state does.
    if (_type & ColorBit) _image->SetColor(isActive ? _enableColor : _disableColor);
    if (_type & SpriteBit) _image->SetSprite(isActive ? _enableSprite : _disableSprite);
}

// Only stores the pair; the image keeps its current sprite until the next SwitchActivity with the
// sprite bit set. Passing null replaces the stored sprite with null.
void SwitchableUiImageElement::SetupCustomSprites(std::shared_ptr<engine::Sprite> enable, std::shared_ptr<engine::Sprite> disable) {
    _enableSprite = std::move(enable);
    _disableSprite = std::move(disable);
}

void SwitchableUiTextElement::Reflect(engine::Reflector<SwitchableUiTextElement>& r) {
    r.Field("_text", &SwitchableUiTextElement::_text)
        .Field("_type", &SwitchableUiTextElement::_type)
        .Field("_enableColor", &SwitchableUiTextElement::_enableColor)
        .Field("_disableColor", &SwitchableUiTextElement::_disableColor)
        .Field("_enableText", &SwitchableUiTextElement::_enableText)
        .Field("_disableText", &SwitchableUiTextElement::_disableText);
}

void SwitchableUiTextElement::SwitchActivity(bool isActive) {
    _isOn = isActive;
    if (!engine::Object::IsAlive(_text)) return;
    if (_type & ColorBit) _text->SetColor(isActive ? _enableColor : _disableColor);
    // An empty string is written like any other text, so a state whose text was left unset blanks
    // the label.
    if (_type & TextBit) _text->SetText(isActive ? _enableText : _disableText);
}

void SwitchableUiGroupElement::Reflect(engine::Reflector<SwitchableUiGroupElement>& r) {
    r.Field("_switchableUiElements", &SwitchableUiGroupElement::_switchableUiElements);
}

// A member may itself be a group, so one call can reach a whole tree. A group must not contain
// itself, directly or through another group, or the calls would never end.
void SwitchableUiGroupElement::SwitchActivity(bool isActive) {
    _isOn = isActive;
    for (SwitchableUiElementBase* e : _switchableUiElements)
        if (engine::Object::IsAlive(e)) e->SwitchActivity(isActive);
}

void SwitchableUiImage::Reflect(engine::Reflector<SwitchableUiImage>& r) {
    r.Field("_button", &SwitchableUiImage::_button).Field("_switchableUiElement", &SwitchableUiImage::_switchableUiElement);
}

// Nothing is redrawn here; the look changes at the next Show, Click or Refresh. Hide keeps both
// functions, so showing the image again needs no new call, but whatever they capture must stay
// alive.
void SwitchableUiImage::Initialize(std::function<void()> clickCallback, std::function<bool()> activeDelegate) {
    _clickCallback = std::move(clickCallback);
    _activeDelegate = std::move(activeDelegate);
}

void SwitchableUiImage::Show() {
    // The look is refreshed before the button check, so an image without a button still shows its
    // state.
    Refresh(ActiveNow());
    if (!engine::Object::IsAlive(_button)) return;
    // Removes the listener of an earlier Show, so one click does not run the callback twice.
    if (_clickToken) _button->onClick.RemoveListener(_clickToken);
    _clickToken = _button->onClick.AddListener([this] { Click(); });
}

void SwitchableUiImage::Hide() {
    if (_clickToken && engine::Object::IsAlive(_button)) _button->onClick.RemoveListener(_clickToken);
    // Reset even when the button is gone, so a stale token is not used later.
    _clickToken = 0;
}

void SwitchableUiImage::Click() {
    // The callback runs first because it may change the state: if it turns a setting from on to
    // off, the refresh below already draws off.
    if (_clickCallback) _clickCallback();
    Refresh(ActiveNow());
}

void SwitchableUiImage::Refresh(bool isActive) {
    if (engine::Object::IsAlive(_switchableUiElement)) _switchableUiElement->SwitchActivity(isActive);
}

void SwitchableUiButton::Reflect(engine::Reflector<SwitchableUiButton>& r) {
    r.Field("_text", &SwitchableUiButton::_text)
        .Field("_enabledText", &SwitchableUiButton::_enabledText)
        .Field("_disabledText", &SwitchableUiButton::_disabledText)
        .Field("_enabledColor", &SwitchableUiButton::_enabledColor)
        .Field("_disabledColor", &SwitchableUiButton::_disabledColor);
}

// Show and Click of the base class call this override, so the label follows the state without code
// of its own there. The base call comes first and does not depend on a live text.
void SwitchableUiButton::Refresh(bool isActive) {
    SwitchableUiImage::Refresh(isActive);
    if (!engine::Object::IsAlive(_text)) return;
    _text->SetText(isActive ? _enabledText : _disabledText);
    _text->SetColor(isActive ? _enabledColor : _disabledColor);
}
