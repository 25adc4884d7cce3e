#pragma once
// One flying currency icon (pooled). Every tween that moves it is recorded,
// so that returning it to the pool stops them all: a reused icon is never
// pulled by a tween of its previous flight.
#include "engine/core/TypeInfo.h"
#include "core/utils/Event.h"

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"

#include <vector>

class CurrencyUiObject : public engine::Component {
    ENGINE_TYPE(CurrencyUiObject, engine::Component)
public:
    /// Raised once when the icon arrives and goes back to its pool, then cleared.
    Event<> OnCurrencyObjectDestroyed;
    std::vector<engine::TweenHandle> CurrentTweeners;

    /// Kills every still-active tween of CurrentTweeners.
    void StopTweener();
    /// Stops the tweens, raises OnCurrencyObjectDestroyed once and returns to the pool.
    void DestroyObject();
};
