/*
 * Runs the marketing menu: converts widget text to typed values, connects logical elements to
 * scene widgets, and drives the floating button and the panel. MarketingBuilder::Build creates
 * elements and passes them to MarketingManager::AddElement, which instantiates a widget and calls
 * SetWidget. From then on a widget's OnApplied leads to OnValueApplied, which reads Value() as
 * text, parses it and calls the element's callback. Elements belong to the manager and widgets to
 * the scene, so each side checks that the other still exists before using it.
 */
#include "services/marketing/Elements.h"
#include "services/marketing/EnumUiElement.h"
#include "services/marketing/FieldUiElement.h"
#include "services/marketing/MarketingBuilder.h"
#include "services/marketing/MarketingManager.h"
#include "services/marketing/ToggleUiElement.h"

#include "economy/resources/CurrencySource.h"
#include "economy/resources/MainMoneyHandler.h"
#include "services/ads/AdvertisementManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

ENGINE_REGISTER(Marketing::UiElementBase)
ENGINE_REGISTER(Marketing::ToggleUiElement)
ENGINE_REGISTER(Marketing::FieldUiElement)
ENGINE_REGISTER(Marketing::EnumUiElement)
ENGINE_REGISTER(Marketing::UiElementsContainer)
ENGINE_REGISTER(Marketing::MarketingMenuElement)
ENGINE_REGISTER(Marketing::MarketingSettingsElement)
ENGINE_REGISTER(Marketing::MarketingManager)

namespace Marketing {

// ---------------------------------------------------------------- values

namespace {
// Text made only of spaces gives an empty string. The cast matters because isspace is undefined
// for negative char values, which bytes above 127 can be.
std::string Trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}
// Works byte by byte on its own copy, so the caller's text keeps its case.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
} // namespace

// Accepts only the two words, in any case and with spaces around them: " TRUE " converts, "1" does
// not. On failure out is left as it was, which ToggleUiElement::SetValue relies on.
bool ParseValue(const std::string& text, bool& out) {
    const std::string t = Lower(Trimmed(text));
    if (t == "true") out = true;
    else if (t == "false") out = false;
    else return false;
    return true;
}

bool ParseValue(const std::string& text, int& out) {
    const std::string t = Trimmed(text);
    // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over: "+5" is
    // read from the 5.
    const char* begin = t.data() + (!t.empty() && t[0] == '+' ? 1 : 0);
    auto [end, ec] = std::from_chars(begin, t.data() + t.size(), out);
    // The whole text must be used up. "12abc" stops at the a and fails although out already holds
    // 12, which is why SendCallback resets the value after a failure.
    return ec == std::errc() && end == t.data() + t.size() && begin != end; // out of range is no value either
}

bool ParseValue(const std::string& text, float& out) {
    const std::string t = Trimmed(text);
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    // from_chars also reads "inf" and "nan"; isfinite turns them down so that callbacks get
    // ordinary numbers only.
    return ec == std::errc() && end == t.data() + t.size() && !t.empty() && std::isfinite(out);
}

// The capital letters are no obstacle on the way back, since ParseValue lowers the text first.
std::string ValueText(bool value) { return value ? "True" : "False"; }

std::string ValueText(float value) {
    char buffer[32];
    // %g prints at most six significant digits, so 0.5 gives "0.5" and even "-1.17549e-38" fits
    // the buffer easily.
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// ---------------------------------------------------------------- elements

ElementBase::~ElementBase() {
    // The listener captures this element, so it must come off a widget that outlives it.
    if (UiElementBase* w = Widget()) w->OnApplied.Remove(_appliedToken);
}

// Moves the element to another widget, or to none when given null. The old widget is released
// first, so one element never listens to two widgets.
void ElementBase::SetWidget(UiElementBase* widget) {
    if (UiElementBase* old = Widget()) old->OnApplied.Remove(_appliedToken);
    _widget = widget;
    _appliedToken = {};
    if (!widget) return;
    widget->Bind();
    widget->SetLabel(Label);
    // Added before FieldElement::SetWidget writes the default, so a widget that applies inside
    // SetValue, as the toggle does, already has its listener.
    _appliedToken = widget->OnApplied.Add([this] { OnValueApplied(); });
}

void EnumElement::SetWidget(UiElementBase* widget) {
    TypedElementBase<std::string>::SetWidget(widget);
    // The cast gives null for a null widget or one of another kind, and then no options are filled
    // in.
    if (auto* e = dynamic_cast<EnumUiElement*>(widget)) e->SetValues(_values);
}

// ---------------------------------------------------------------- widgets

void UiElementBase::Reflect(engine::Reflector<UiElementBase>& r) {
    r.Field("_label", &UiElementBase::_label).Field("_applyButton", &UiElementBase::_applyButton);
}

void UiElementBase::SetLabel(const std::string& label) {
    if (engine::Object::IsAlive(_label)) _label->SetText(label);
}

void UiElementBase::Bind() {
    // The token check makes repeated Bind calls harmless: SetWidget calls Bind each time, yet one
    // click must lead to one Apply.
    if (!_applyToken && engine::Object::IsAlive(_applyButton)) _applyToken = _applyButton->onClick.AddListener([this] { Apply(); });
}

void UiElementBase::OnDestroy() {
    // The button may be destroyed before this widget, so it is touched only while alive.
    if (_applyToken && engine::Object::IsAlive(_applyButton)) _applyButton->onClick.RemoveListener(_applyToken);
}

void ToggleUiElement::Reflect(engine::Reflector<ToggleUiElement>& r) {
    r.Field("_toggle", &ToggleUiElement::_toggle);
}

// A missing toggle reads as "False" rather than as text that cannot be parsed.
std::string ToggleUiElement::Value() const { return ValueText(engine::Object::IsAlive(_toggle) && _toggle->IsOn()); }

void ToggleUiElement::SetValue(const std::string& value) {
    // Text that does not convert leaves this false, so the toggle is switched off.
    bool on = false;
    ParseValue(value, on);
    // Set without notification because Apply follows explicitly. The change listener would
    // otherwise apply a second time, and it could not be counted on when the new state equals the
    // old one.
    if (engine::Object::IsAlive(_toggle)) _toggle->SetIsOnWithoutNotify(on);
    Apply();
}

// A toggle applies on every change as well as through the apply button, so it adds a second
// listener to the one from the base.
void ToggleUiElement::Bind() {
    UiElementBase::Bind();
    if (!_changeToken && engine::Object::IsAlive(_toggle)) _changeToken = _toggle->onValueChanged.AddListener([this](bool) { Apply(); });
}

void ToggleUiElement::OnDestroy() {
    UiElementBase::OnDestroy();
    if (_changeToken && engine::Object::IsAlive(_toggle)) _toggle->onValueChanged.RemoveListener(_changeToken);
}

void FieldUiElement::Reflect(engine::Reflector<FieldUiElement>& r) {
    r.Field("_inputField", &FieldUiElement::_inputField);
}

std::string FieldUiElement::Value() const { return engine::Object::IsAlive(_inputField) ? _inputField->GetText() : std::string(); }

void FieldUiElement::SetValue(const std::string& value) {
    // Only the text changes. A default shown in a field reaches the callback when the apply button
    // is used, not when the widget is set up.
    if (engine::Object::IsAlive(_inputField)) _inputField->SetTextWithoutNotify(value);
}

void EnumUiElement::Reflect(engine::Reflector<EnumUiElement>& r) {
    r.Field("_dropdown", &EnumUiElement::_dropdown);
}

std::string EnumUiElement::Value() const {
    if (!engine::Object::IsAlive(_dropdown)) return {};
    const auto& options = _dropdown->GetOptions();
    const int i = _dropdown->GetValue();
    // The index is checked against the current options because an empty list or no selection has
    // no valid entry; the value is then empty text.
    return i >= 0 && i < static_cast<int>(options.size()) ? options[static_cast<size_t>(i)].text : std::string();
}

void EnumUiElement::SetValues(const std::vector<std::string>& values) {
    if (engine::Object::IsAlive(_dropdown)) _dropdown->AddOptions(values);
}

// ---------------------------------------------------------------- container

void UiElementsContainer::UiElementInfo::Reflect(engine::Reflector<UiElementInfo>& r) {
    r.Field("Type", &UiElementInfo::Type).Field("UiElement", &UiElementInfo::UiElement);
}

void UiElementsContainer::Reflect(engine::Reflector<UiElementsContainer>& r) {
    r.Field("_elementInfos", &UiElementsContainer::_elementInfos);
}

// The first entry of the kind wins. Null means the container has none, which AddElement reports.
std::shared_ptr<engine::Template> UiElementsContainer::ElementByType(FeatureType type) const {
    for (const UiElementInfo& info : _elementInfos)
        if (info.Type == type) return info.UiElement;
    return nullptr;
}

// ---------------------------------------------------------------- floating button and panel

void MarketingMenuElement::Reflect(engine::Reflector<MarketingMenuElement>& r) {
    r.Field("_canvas", &MarketingMenuElement::_canvas)
        .Field("_canvasGroup", &MarketingMenuElement::_canvasGroup)
        .Field("_rectTransform", &MarketingMenuElement::_rectTransform)
        .Field("_button", &MarketingMenuElement::_button);
}

void MarketingMenuElement::Awake() {
    if (engine::Object::IsAlive(_button)) _clickToken = _button->onClick.AddListener([this] { OnClicked.Invoke(); });
}

void MarketingMenuElement::OnDestroy() {
    if (_clickToken && engine::Object::IsAlive(_button)) _button->onClick.RemoveListener(_clickToken);
}

// Changes only the opacity and leaves the object active, unlike SwitchActivity.
void MarketingMenuElement::SwitchVisibility(bool isVisible) {
    if (engine::Object::IsAlive(_canvasGroup)) _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.0f);
}

void MarketingMenuElement::SwitchActivity(bool isActive) {
    // The canvas object is preferred so that everything under it is switched together; without a
    // canvas, the element's own object is used.
    engine::SceneObject* o = engine::Object::IsAlive(_canvas) ? _canvas->GetSceneObject() : GetSceneObject();
    o->SetActive(isActive);
}

namespace {
// Pixels per canvas unit along x, from the rectangle's world size.
float CanvasScale(const engine::RectTransform& rect) {
    // A button 200 units wide that covers 100 pixels gives 0.5. An empty rectangle gives 1, which
    // keeps MoveTo from dividing by zero.
    const float units = rect.GetSize().x;
    const float pixels = rect.GetWorldRect().width;
    return units > 0 && pixels > 0 ? pixels / units : 1.0f;
}
} // namespace

// Centres the button on a screen point, as far as the safe area allows. It works out the move in
// pixels and adds it to the anchored position in canvas units, so the anchors need not be known.
void MarketingMenuElement::MoveTo(glm::vec2 screenPoint) {
    engine::RectTransform* rect = engine::Object::IsAlive(_rectTransform) ? _rectTransform : GetSceneObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect area = engine::SafeArea::Get();
    const engine::Rect mine = rect->GetWorldRect();
    // The whole button stays inside the safe area; a button larger than it sits at its lower-left corner.
    const float halfW = mine.width * 0.5f, halfH = mine.height * 0.5f;
    glm::vec2 centre = screenPoint;
    // With an area from 0 to 1000 and a button 100 wide, the centre is kept within 50 to 950, so a
    // pointer at 990 gives 950. The lower bound is applied last and therefore wins when the button
    // is wider than the area.
    centre.x = std::max(area.x + halfW, std::min(centre.x, area.x + area.width - halfW));
    centre.y = std::max(area.y + halfH, std::min(centre.y, area.y + area.height - halfH));
    const glm::vec2 currentCentre(mine.x + halfW, mine.y + halfH);
    // Pixels are divided by the scale to get units: moving the centre from 500 to 950 at scale 0.5
    // adds 900 units.
    rect->SetAnchoredPosition(rect->GetAnchoredPosition() + (centre - currentCentre) / CanvasScale(*rect));
}

// The button takes no input until OnEndDrag, which keeps a drag apart from a click that would open
// the panel.
void MarketingMenuElement::OnBeginDrag(engine::PointerEventData&) {
    if (engine::Object::IsAlive(_button)) _button->SetInteractable(false);
}

void MarketingMenuElement::OnDrag(engine::PointerEventData& data) { MoveTo(data.position); }

void MarketingMenuElement::OnEndDrag(engine::PointerEventData&) {
    if (engine::Object::IsAlive(_button)) _button->SetInteractable(true);
}

void MarketingSettingsElement::Reflect(engine::Reflector<MarketingSettingsElement>& r) {
    r.Field("_canvas", &MarketingSettingsElement::_canvas).Field("_closeButton", &MarketingSettingsElement::_closeButton);
}

void MarketingSettingsElement::Awake() {
    if (engine::Object::IsAlive(_closeButton)) _closeToken = _closeButton->onClick.AddListener([this] { OnClose.Invoke(); });
}

void MarketingSettingsElement::OnDestroy() {
    if (_closeToken && engine::Object::IsAlive(_closeButton)) _closeButton->onClick.RemoveListener(_closeToken);
}

void MarketingSettingsElement::SwitchActivity(bool isActive) {
    engine::SceneObject* o = engine::Object::IsAlive(_canvas) ? _canvas->GetSceneObject() : GetSceneObject();
    o->SetActive(isActive);
}

bool MarketingSettingsElement::IsShown() const {
    // Must choose the same object as SwitchActivity, or the answer would describe something else
    // than what was switched.
    const engine::SceneObject* o = engine::Object::IsAlive(_canvas) ? _canvas->GetSceneObject() : GetSceneObject();
    return o->IsActiveSelf();
}

// ---------------------------------------------------------------- manager

void MarketingManager::Reflect(engine::Reflector<MarketingManager>& r) {
    r.Field("_marketingSettingsElement", &MarketingManager::_marketingSettingsElement)
        .Field("_elementsRoot", &MarketingManager::_elementsRoot)
        .Field("_uiElementsContainer", &MarketingManager::_uiElementsContainer)
        .Field("_marketingMenuElement", &MarketingManager::_marketingMenuElement);
}

void MarketingManager::Initialize() {
    // Puts both parts into a known state whatever the scene was saved with.
    SwitchSettingsActivity(false);
    if (engine::Object::IsAlive(_marketingSettingsElement))
        _marketingSettingsElement->OnClose.Add(this, [this] { SwitchSettingsActivity(false); });
    if (engine::Object::IsAlive(_marketingMenuElement))
        _marketingMenuElement->OnClicked.Add(this, [this] { SwitchSettingsActivity(true); });
}

// The one place that switches both parts, so that the panel and the floating button are not shown
// at the same time.
void MarketingManager::SwitchSettingsActivity(bool isActive) {
    if (engine::Object::IsAlive(_marketingSettingsElement)) _marketingSettingsElement->SwitchActivity(isActive);
    if (engine::Object::IsAlive(_marketingMenuElement)) _marketingMenuElement->SwitchActivity(!isActive);
}

// Takes ownership and returns a plain pointer that stays valid while the manager keeps the
// element, even when the vector grows. Null is returned only for a null element; a missing
// template is logged and the element is kept without a widget.
ElementBase* MarketingManager::AddElement(std::unique_ptr<ElementBase> element) {
    if (!element) return nullptr;
    std::shared_ptr<engine::Template> tmpl = _uiElementsContainer ? _uiElementsContainer->ElementByType(element->Type()) : nullptr;
    UiElementBase* widget = nullptr;
    if (!tmpl) {
        engine::Log::Error("MarketingManager: no widget template for the control " + element->Label + " (_uiElementsContainer)");
    } else if (engine::SceneObject* o = engine::Instantiate(*tmpl, _elementsRoot ? _elementsRoot : GetTransform())) {
        widget = o->GetComponent<UiElementBase>();
        if (!widget) engine::Log::Error("MarketingManager: the widget template " + tmpl->GetName() + " has no UiElementBase");
    }
    ElementBase* added = element.get();
    // Stored before SetWidget because that call can already run the element's callback, which may
    // look it up through Find or Elements.
    _elements.push_back(std::move(element));
    added->SetWidget(widget);
    return added;
}

ElementBase* MarketingManager::Find(const std::string& label) const {
    // Labels are compared exactly and are not checked for uniqueness, so the first one added is
    // found.
    for (const auto& e : _elements)
        if (e->Label == label) return e.get();
    return nullptr;
}

// ---------------------------------------------------------------- the game's controls

void MarketingBuilder::Build(bool developerMode) {
    // Never for players: the menu can hand out coins and switch adverts off.
    if (!developerMode) return;
    MarketingManager* manager = MarketingManager::Instance();
    // A second Build must not add the controls again, so it stops once the manager holds elements.
    if (!manager->Elements().empty()) return;
    // The managers are looked up inside the callbacks, at the time of use, so no pointer to them
    // is stored in the element.
    manager->AddElement(std::make_unique<ToggleElement>(MenuButtonVisibility, [](bool visible) {
        if (MarketingMenuElement* button = MarketingManager::Instance()->MenuElement()) button->SwitchVisibility(visible);
    }, true));
    manager->AddElement(std::make_unique<ToggleElement>(UiVisibility, [](bool visible) {
        engine::CanvasGroup* group = ScreensManager::Instance()->MainCanvasGroup();
        if (engine::Object::IsAlive(group)) group->SetAlpha(visible ? 1.0f : 0.0f);
        else engine::Log::Warning("Marketing: the screens manager has no mainCanvasGroup; the interface stays visible");
    }, true));
    manager->AddElement(std::make_unique<IntFieldElement>(AddMoney, [](int coins) {
        // Zero passes this check; it is also what arrives when the text is not a whole number,
        // after SendCallback has logged the error.
        if (coins < 0) {
            engine::Log::Error("Marketing: Add money takes no negative amount (" + std::to_string(coins) + ")");
            return;
        }
        // A named local, so that it lives until after AddResource; a temporary would be gone
        // before the coins are added.
        CurrencySource source(CurrencySource::Marketing);
        MainMoneyHandler::Instance()->AddResource(coins);
    }, 0));
    // The default is the flag as it is, and applying it changes nothing (the banner stays as it is).
    AdvertisementManager* ads = AdvertisementManager::Instance();
    manager->AddElement(std::make_unique<ToggleElement>(AdsDisabling, [](bool disabled) {
        AdvertisementManager* ads = AdvertisementManager::Instance();
        if (ads->IsAdsDisabled() != disabled) ads->SetIsAdsDisabled(disabled);
    }, ads->IsAdsDisabled()));
}

} // namespace Marketing
