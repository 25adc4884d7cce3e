#pragma once
// Keys shown as a row of slots: the first `count` are on. An animated change
// bounces the universal screen's key counter at the newest filled slot.
#include "engine/core/TypeInfo.h"
#include "engine/core/Component.h"

#include <vector>

class SwitchableUiElementBase;

class KeysRow : public engine::Component {
    ENGINE_TYPE(KeysRow, engine::Component)
public:
    std::vector<SwitchableUiElementBase*> _switchableKeysElements;

    void SetKeysCount(int count, bool isAnimate);

    static void Reflect(engine::Reflector<KeysRow>& r);
};
