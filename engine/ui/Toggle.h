#pragma once
// An on/off switch. A click flips `_isOn` and raises onValueChanged(isOn);
// `_graphic` (a check mark) shows while on. In a ToggleGroup only one is on.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_TYPE(Toggle, Selectable)
public:
    bool _isOn = true;
    /// Shown while on (nullptr: nothing to show).
    Graphic* _graphic = nullptr;
    ToggleGroup* _group = nullptr;
    static void Reflect(Reflector<Toggle>& r);

    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* GetGroup() const { return _group; }
    void SetGroup(ToggleGroup* group);

    /// What a click does: flips the value when interactable.
    bool Click();
    void OnPointerClick(PointerEventData& data) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic(bool instant);
};

} // namespace engine
