#pragma once
// Makes its toggles exclusive: turning one on turns the others off. Unless
// `_allowSwitchOff`, one of them is always on (clicking the one that is on
// leaves it on).
#include "engine/ui/UIBehaviour.h"

#include <vector>

namespace engine {

template <class T> class Reflector;
class Toggle;

class ToggleGroup : public UIBehaviour {
    ENGINE_TYPE(ToggleGroup, UIBehaviour)
public:
    bool _allowSwitchOff = false;
    static void Reflect(Reflector<ToggleGroup>& r);

    bool GetAllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    bool AnyTogglesOnBesides(const Toggle* toggle) const;
    std::vector<Toggle*> ActiveToggles() const;
    /// The toggle that is on (the first, should several be), or nullptr.
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    /// Turns the others off (toggles call it when they turn on).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    /// Turns the first toggle on when none is and switching off is not allowed.
    void EnsureValidState();

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

    void Start() override { EnsureValidState(); }
    void OnDestroy() override;

private:
    std::vector<Toggle*> _toggles;
};

} // namespace engine
