/*
 * Lets one on/off call reach several elements; the group is itself such an element, so groups can
 * nest.
 */
#pragma once
// Switches every element of its list, in order.
#include "engine/core/TypeInfo.h"
#include "ui/widgets/SwitchableUiElementBase.h"

#include <vector>

class SwitchableUiGroupElement : public SwitchableUiElementBase {
    ENGINE_TYPE(SwitchableUiGroupElement, SwitchableUiElementBase)
public:
    std::vector<SwitchableUiElementBase*> _switchableUiElements;

    void SwitchActivity(bool isActive) override;
    static void Reflect(engine::Reflector<SwitchableUiGroupElement>& r);
};
