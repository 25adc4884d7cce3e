#pragma once
// What the shop, the progress skin and the deep links need of a skin,
// whatever its family.
#include "meta/skins/SkinInfo.h"
#include "meta/skins/SkinProgressInfo.h"
#include "meta/skins/SkinState.h"
#include "meta/skins/SkinValue.h"

#include <memory>
#include <string>
#include <vector>

class RewardSO;
namespace engine {
class Sprite;
}

class ISkinReward {
public:
    virtual ~ISkinReward() = default;

    /// Worn now.
    virtual bool IsUsed() const = 0;
    /// Owned from the start (set by the family at start-up).
    virtual bool IsDefault() const = 0;
    virtual void SetIsDefault(bool isDefault) = 0;
    /// Icon when owned, icon when locked.
    virtual std::shared_ptr<engine::Sprite> Sprite() const = 0;
    virtual std::shared_ptr<engine::Sprite> InactiveSprite() const = 0;
    /// The primary way of getting it: the first requirement ({None, 0} with an
    /// error when the skin lists none).
    virtual SkinProgressInfo GetInfo() const = 0;
    virtual const std::vector<SkinProgressInfo>& SkinGetInfos() const = 0;
    /// The look it puts on a fighter.
    virtual const ::SkinInfo* SkinInfo() const = 0;
    virtual SkinState CurrentSkinState() const = 0;
    /// Progress stored for `type`; {MainCurrency, 0} when none.
    virtual SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const = 0;
    /// The requirement of `type`; {MainCurrency, 0} when the skin has none.
    virtual SkinProgressInfo GetSkinInfo(SkinGetType type) const = 0;
    /// Stored progress of `type` reaches its requirement.
    virtual bool IsProgressCompleted(SkinGetType type) const = 0;
    /// Adds info.Progress to this skin's progress (info's id is ignored);
    /// with shouldCollectAfterComplete, owns the skin once it is complete.
    virtual void Collect(const SkinValue& info, bool shouldCollectAfterComplete) = 0;
    /// Owns the skin.
    virtual void Collect() = 0;
    /// Drops the skin's stored progress.
    virtual void ResetProgressSkin() = 0;
    /// Wears it.
    virtual void Use(bool shouldResetIncompatible) = 0;

    /// The reward asset itself (its Id, Text, RewardType).
    virtual const RewardSO* Reward() const = 0;
    std::string SkinId() const;
};
