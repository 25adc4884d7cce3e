#pragma once
// The idle income screen: the upgrade cards; showing it offers the income
// earned while away.
#include "meta/hub/MonetizationBaseScreen.h"

namespace Monetization::Example {

class IdleMainExampleUi : public MonetizationBaseScreen {
    ENGINE_TYPE(IdleMainExampleUi, MonetizationBaseScreen)
public:
    bool Show() override;
    static void Reflect(engine::Reflector<IdleMainExampleUi>&) {}
};

} // namespace Monetization::Example
