#pragma once
// A reward a designer places in settings assets; Collect() grants it to its
// owner (coins to the coin handler, a skin to the skins handler).
#include "engine/core/TypeInfo.h"
#include "engine/data/Asset.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
}
class CurrencyTransaction;

class RewardSO : public engine::Asset {
    ENGINE_TYPE(RewardSO, engine::Asset)
public:
    /// Whether it may still be offered (a skin already owned may not).
    virtual bool CanCollect() const = 0;
    /// Weight in random choices and in ResourceUtils' ranking.
    virtual float RewardWeight() const = 0;
    /// One of RewardTypes.
    virtual std::string RewardType() const = 0;
    virtual std::shared_ptr<engine::Sprite> Sprite() const = 0;
    virtual std::string Text() const = 0;
    virtual std::string Id() const { return Text(); }
    virtual void Collect() = 0;
    virtual void Use() {}
    /// A currency reward adds its grant to `pay` instead of writing it on its
    /// own and returns true, so that it lands in one save with whatever else
    /// `pay` writes; other rewards return false (then Collect them).
    virtual bool AddToTransaction(CurrencyTransaction& pay) { return false; }
};

/// A reward that adds `DataForAdd()` to `Handler()`.
template <class THandler, class TData>
class CustomizableRewardSO : public RewardSO {
public:
    virtual THandler* Handler() const = 0;
    virtual TData DataForAdd() const = 0;
    void Collect() override {
        if (THandler* handler = Handler()) handler->AddResource(DataForAdd());
    }
};
