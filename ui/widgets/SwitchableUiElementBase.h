#pragma once
// A two-state piece of UI (on / off): a button's state, an image's colour or
// sprite, a text's colour or words, or a group of those.
#include "engine/core/TypeInfo.h"
#include "engine/core/Component.h"

class SwitchableUiElementBase : public engine::Component {
    ENGINE_TYPE(SwitchableUiElementBase, engine::Component)
public:
    virtual void SwitchActivity(bool isActive) = 0;
    /// The state last switched to (false before the first switch).
    bool IsSwitchedOn() const { return _isOn; }

protected:
    bool _isOn = false;
};
