#pragma once
// A prize that is one of several: on first use in a visit it picks one of
// its collectable rewards (owned skins are left out) and grants that one.
// The pick is made again for each visit, and when the held pick was won meanwhile.
//   {"type": "ChestReward", "fields": {"_availableRewards": ["Meta/ChestCoins150", "Skins/Viking"],
//                                      "_chestSprite": "Sprites/chest.png"}}
#include "economy/resources/RewardSO.h"
#include "economy/resources/RewardTypes.h"

#include <memory>
#include <vector>

class ChestReward : public RewardSO {
    ENGINE_TYPE(ChestReward, RewardSO)
public:
    std::vector<std::shared_ptr<RewardSO>> _availableRewards;
    std::shared_ptr<engine::Sprite> _chestSprite;

    bool CanCollect() const override { return true; }
    float RewardWeight() const override { return 0; }
    std::string RewardType() const override { return RewardTypes::Chest; }
    std::shared_ptr<engine::Sprite> Sprite() const override { return _chestSprite; }
    std::string Text() const override { return "Chest"; }
    /// The pick (made now when none is held); none, with an error, when nothing can be picked.
    std::shared_ptr<RewardSO> Reward();
    void Collect() override;
    bool AddToTransaction(CurrencyTransaction& pay) override;
    /// Forgets the pick: the next use picks again.
    void ResetPick() { _reward.reset(); }
    /// The pick held now (none before the first use of a visit).
    const std::shared_ptr<RewardSO>& HeldPick() const { return _reward; }
    /// Holds a pick made before (a resumed visit's).
    void HoldPick(std::shared_ptr<RewardSO> pick) { _reward = std::move(pick); }

    static void Reflect(engine::Reflector<ChestReward>& r);

private:
    std::shared_ptr<RewardSO> _reward;
};
