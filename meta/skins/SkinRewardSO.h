/*
 * Ties one skin's designer data to its family's handler U, which holds the owned, worn and
 * progress state. Queries ask the handler on each call, so the asset keeps no copy of that state
 * to fall out of step; without a handler the skin is Locked and CanCollect is false. Progress
 * arrives through the two-argument Collect, which stores it, compares the total with the
 * requirement and, when asked, goes on to own the skin.
 */
#pragma once
// A skin as a reward asset of family U: its id, name, icons and the ways of
// getting it (the first is the primary one: the shop's price).
//   "_skin": {"SkinId": "knight"}, "_skinName": "Knight", "_weight": 1,
//   "_sprite": "Sprites/Skins/knight.png", "_inactiveSprite": "Sprites/Skins/knight_locked.png",
//   "_skinGetInfos": [{"Type": "MainCurrency", "Value": 300}]
#include "economy/resources/RewardSO.h"
#include "economy/resources/RewardTypes.h"
#include "meta/skins/ISkinReward.h"
#include "meta/skins/SkinValue.h"

#include "engine/log/Log.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

template <class U>
class SkinRewardSO : public CustomizableRewardSO<U, SkinValue>, public ISkinReward {
public:
    /// The skin's id; its progress is normally 0 (collecting owns the skin).
    SkinValue _skin;
    /// Shown in the shop; also the reward's text.
    std::string _skinName;
    /// Weight in reward rankings (0..10).
    float _weight = 0;
    std::shared_ptr<engine::Sprite> _sprite;
    std::shared_ptr<engine::Sprite> _inactiveSprite;
    // Order matters: GetInfo takes the first entry, and GetSkinInfo the first of the asked type,
    // so a second entry of the same type is never read.
    std::vector<SkinProgressInfo> _skinGetInfos;

    // RewardSO
    bool CanCollect() const override {
        U* handler = this->Handler();
        return handler && !handler->HasResource(_skin);
    }
    float RewardWeight() const override { return _weight; }
    std::string RewardType() const override { return RewardTypes::Skin; }
    std::shared_ptr<engine::Sprite> Sprite() const override { return _sprite; }
    std::string Text() const override { return _skinName; }
    std::string Id() const override { return _skin.SkinId; }
    void Use() override {
        RewardSO::Use();
        Use(true);
    }
    SkinValue DataForAdd() const override { return _skin; }

    // ISkinReward
    bool IsUsed() const override {
        U* handler = this->Handler();
        return handler && handler->UsedSkin() == _skin.SkinId;
    }
    bool IsDefault() const override { return _isDefault; }
    void SetIsDefault(bool isDefault) override { _isDefault = isDefault; }
    std::shared_ptr<engine::Sprite> InactiveSprite() const override { return _inactiveSprite; }
    SkinProgressInfo GetInfo() const override {
        if (_skinGetInfos.empty()) {
            engine::Log::Error("Skin " + _skin.SkinId + " (" + this->GetResourcePath() +
                               "): _skinGetInfos is empty; it has no way of being got");
            return {SkinGetType::None, 0};
        }
        return _skinGetInfos.front();
    }
    const std::vector<SkinProgressInfo>& SkinGetInfos() const override { return _skinGetInfos; }
    SkinState CurrentSkinState() const override {
        U* handler = this->Handler();
        // Ownership is tested before wearing, so a skin that is worn but not owned still reports
        // Locked.
        if (!handler || !handler->HasResource(_skin)) return SkinState::Locked;
        return IsUsed() ? SkinState::Used : SkinState::Unlocked;
    }
    SkinProgressInfo GetSkinProgressInfo(SkinGetType type) const override {
        U* handler = this->Handler();
        // The 0 is only filler: the lookup goes by skin id and type.
        return handler ? handler->GetSkinProgressInfo(SkinValue(0, type).WithId(_skin.SkinId))
                       : SkinProgressInfo{SkinGetType::MainCurrency, 0};
    }
    SkinProgressInfo GetSkinInfo(SkinGetType type) const override {
        for (const SkinProgressInfo& info : _skinGetInfos)
            if (info.Type == type) return info;
        // The returned type may differ from the one asked for, so a caller that must know whether
        // the requirement exists compares Type, as CollectReached does.
        return {SkinGetType::MainCurrency, 0};
    }
    bool IsProgressCompleted(SkinGetType type) const override {
        return GetSkinProgressInfo(type).Value >= GetSkinInfo(type).Value;
    }
    void Collect(const SkinValue& info, bool shouldCollectAfterComplete) override {
        U* handler = this->Handler();
        if (!handler) return;
        // The id always comes from this skin, whatever info.SkinId says. A Value of 0 makes the
        // handler own the skin instead of adding progress.
        handler->AddResource(SkinValue(info.Progress.Value, info.Progress.Type).WithId(_skin.SkinId));
        // Must follow AddResource, since the check reads the stored total: with 3 Ads required and
        // 2 stored, adding 1 gives 3 >= 3 and the skin is collected.
        if (shouldCollectAfterComplete && IsProgressCompleted(info.Progress.Type)) Collect();
    }
    // Without this override the two-argument Collect would hide the base's version by name.
    void Collect() override { CustomizableRewardSO<U, SkinValue>::Collect(); }
    void ResetProgressSkin() override {
        // Drops stored progress only; an owned skin stays owned.
        if (U* handler = this->Handler()) handler->RemoveResource(_skin);
    }
    void Use(bool shouldResetIncompatible) override {
        if (U* handler = this->Handler()) handler->Use(_skin.SkinId, shouldResetIncompatible);
    }
    const RewardSO* Reward() const override { return this; }

protected:
    template <class R>
    static void ReflectSkin(R& r) {
        r.Field("_skin", &SkinRewardSO::_skin)
            .Field("_skinName", &SkinRewardSO::_skinName)
            .Field("_weight", &SkinRewardSO::_weight)
            .Field("_sprite", &SkinRewardSO::_sprite)
            .Field("_inactiveSprite", &SkinRewardSO::_inactiveSprite)
            .Field("_skinGetInfos", &SkinRewardSO::_skinGetInfos);
    }

private:
    // Not reflected: the handler sets it at start-up for the skins in _defaultSkins.
    bool _isDefault = false;
};
