/*
 * Keeps an on/off value in step with its graphic, its listeners and the other toggles of its
 * group. Setters and clicks meet in Set, which stores the value, lets the group turn the others
 * off, fades the graphic and raises the signal last. Group and toggles point at each other with
 * plain pointers, so toggles register when enabled and leave when disabled or destroyed, and a
 * destroyed group clears the pointers of those still registered.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(Toggle)
ENGINE_REGISTER(ToggleGroup)

void Toggle::Reflect(Reflector<Toggle>& r) {
    r.Field("_isOn", &Toggle::_isOn).Field("_graphic", &Toggle::_graphic).Field("_group", &Toggle::_group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (Object::IsAlive(_group)) {
        _group->RegisterToggle(this);
        // Passing false turns the others off without raising their signals, so of several toggles
        // stored as on, the last one enabled stays on.
        if (_isOn) _group->NotifyToggleOn(this, false);
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (Object::IsAlive(_group)) _group->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (Object::IsAlive(_group)) _group->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == _group) return;
    if (Object::IsAlive(_group)) _group->UnregisterToggle(this);
    _group = group;
    // An inactive toggle only stores the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (_isOn) group->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    // In a group that must keep one on, the one that is on stays on.
    if (!on && Object::IsAlive(_group) && _group->IsActiveAndEnabled() && !_group->GetAllowSwitchOff() &&
        !_group->AnyTogglesOnBesides(this))
        return;
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on.
    _isOn = on;
    if (on && Object::IsAlive(_group) && _group->IsActiveAndEnabled()) _group->NotifyToggleOn(this, notify);
    ShowGraphic(false);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::ShowGraphic(bool instant) {
    if (!Object::IsAlive(_graphic)) return;
    _graphic->CrossFadeColor(Color(1, 1, 1, _isOn ? 1.0f : 0.0f), instant ? 0.0f : _colors.fadeDuration);
}

bool Toggle::Click() {
    if (!IsInteractable() || !IsActiveAndEnabled()) return false;
    SetIsOn(!_isOn);
    return true;
}

void Toggle::OnPointerClick(PointerEventData&) { Click(); }

// ---------------------------------------------------------------- group

void ToggleGroup::Reflect(Reflector<ToggleGroup>& r) { r.Field("_allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    // SetGroup and OnEnable may both register the same toggle, so a duplicate is ignored.
    if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), t), _toggles.end()); }

void ToggleGroup::OnDestroy() {
    for (Toggle* t : _toggles)
        if (t->_group == this) t->_group = nullptr;
    _toggles.clear();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

bool ToggleGroup::AnyTogglesOnBesides(const Toggle* toggle) const {
    return std::any_of(_toggles.begin(), _toggles.end(), [&](Toggle* t) { return t != toggle && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : _toggles)
        if (t->IsOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : _toggles)
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy, because a listener may register or unregister toggles and change _toggles
    // during the loop.
    std::vector<Toggle*> others = _toggles;
    for (Toggle* t : others) {
        if (t == toggle || !t->_isOn) continue;
        // Written directly rather than through Set, which could refuse to turn off the last one.
        t->_isOn = false;
        t->ShowGraphic(false);
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool allow = _allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn the last toggle off. Afterwards none is on,
    // even in a group that doesn't allow that, until one is turned on or EnsureValidState runs.
    _allowSwitchOff = true;
    std::vector<Toggle*> all = _toggles;
    for (Toggle* t : all) t->Set(false, sendCallback);
    _allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    if (!_allowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) _toggles.front()->SetIsOn(true);
}

} // namespace engine
