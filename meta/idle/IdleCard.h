#pragma once
// One card at run time: what it shows and the wish to buy it.
#include "meta/idle/IdleCardDynamicData.h"
#include "meta/idle/IdleCardStaticData.h"

#include "core/utils/Event.h"

class IdleCard {
public:
    /// Raised by TryBuyCard; the controller decides.
    Event<IdleCard*> TryBuyCardEvent;
    IdleCardStaticData staticData;
    IdleCardDynamicData dynamicData;

    void TryBuyCard() { TryBuyCardEvent.Invoke(this); }
};
