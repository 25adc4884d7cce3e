#pragma once
// How a chest shows a prize arriving; a subclass may animate coins before
// calling back. The prize itself was granted when it was drawn.
#include "engine/core/Component.h"
#include "engine/data/Reflect.h"

#include <functional>

class RewardSO;

class ChestRoomElementImplementationBase : public engine::Component {
    ENGINE_TYPE(ChestRoomElementImplementationBase, engine::Component)
public:
    virtual void CollectCurrencyReward(RewardSO* reward, std::function<void()> callback) {
        if (callback) callback();
    }
    void CollectReward(bool isCurrency, RewardSO* reward, std::function<void()> callback) {
        if (isCurrency) CollectCurrencyReward(reward, std::move(callback));
        else if (callback) callback();
    }
    static void Reflect(engine::Reflector<ChestRoomElementImplementationBase>&) {}
};
