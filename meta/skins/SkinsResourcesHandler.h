#pragma once
// Owns one family of skins: which are owned, which one is worn, the
// progress collected towards each, and the skin being earned by percent
// progress. A family is a subclass with its own key prefix:
//
//   class ExampleSkinResourceHandler : public SkinsResourcesHandler<ExampleSkinResourceHandler> {
//       std::string Prefix() const override { return "example"; }
//   };
//   auto* skins = ExampleSkinResourceHandler::Instance();
//   skins->Use("knight", true);                      // raises OnChangeUsedSkin
//   auto token = skins->OnChangeUsedSkin.Add([](ISkinReward* worn) { ... });
//
// Designer data (Templates/<Family>.json): _defaultSkins (owned from the
// start; the first is worn on a fresh install), _availableSkins,
// _availableProgressSkins, the connectors.
//
// Every change is written through at once: the four keys of the family go
// in one save of SaveFilePath, the file of the currencies, so that a
// purchase can write the price and the skin in one atomic replace
// (SaveInto). Nothing waits for a pause.
#include "economy/resources/ResourceHandler.h"
#include "economy/resources/RewardSO.h"
#include "meta/skins/ISkinReward.h"
#include "meta/skins/SkinValue.h"
#include "meta/skins/SkinsResourcesHandlerConnector.h"
#include "meta/skins/SkinsSaveData.h"

#include "core/utils/Event.h"
#include "core/utils/ListUtills.h"

#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/storage/SaveBatch.h"
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class U>
class SkinsResourcesHandler : public ResourceHandler<U, SkinValue> {
    using Base = ResourceHandler<U, SkinValue>;

public:
    /// The currencies' save file (its first letter is the Cyrillic Es,
    /// U+0421): coins and skins in one file let a purchase be one write.
    static constexpr const char* SaveFilePath = "\xD0\xA1urrenciesData.sav";
    static constexpr const char* ProgressSkinsKey = "skins_progress_key";
    static constexpr const char* PurchasedSkinsKey = "purchased_skins_key";
    static constexpr const char* UsedSkinKey = "used_skins_key";
    static constexpr const char* LastProgressSkinKey = "last_progress_skin_key";

    /// Raised when another skin is put on, with the skin now worn (nullptr
    /// when no listed skin has the worn id).
    Event<ISkinReward*> OnChangeUsedSkin;

    std::vector<std::shared_ptr<RewardSO>> _defaultSkins;
    std::vector<std::shared_ptr<RewardSO>> _availableSkins;
    std::vector<std::shared_ptr<RewardSO>> _availableProgressSkins;
    SkinsResourcesHandlerConnector* _mainConnector = nullptr;
    std::vector<SkinsResourcesHandlerConnector*> _incompatibleConnectors;

    virtual std::string Prefix() const = 0;

    // ------------------------------------------------------------ start-up

    void Initialize() override {
        Base::Initialize(); // loads
        if (_mainConnector) {
            _mainConnector->OnReset().Remove(this, &SkinsResourcesHandler::ConnectorOnOnReset);
            _mainConnector->OnReset().Add(this, &SkinsResourcesHandler::ConnectorOnOnReset);
        }
        ValidateLists();
        // Done here rather than on a later call nothing makes: a fresh install
        // must own its default skins and wear the first one.
        CheckDefaultPurchased();
    }
    void DummyCall() override { Base::DummyCall(); }

    // ------------------------------------------------------------ state

    const std::string& UsedSkin() const { return _data.UsedSkin; }
    bool IsUseDefaultSkin() const {
        const RewardSO* d = DefaultSkin();
        return d && _data.UsedSkin == d->Id();
    }
    /// The first available (then default) skin that is worn; nullptr when none.
    ISkinReward* UsedSkinReward() const {
        for (const auto* list : {&_availableSkins, &_defaultSkins})
            for (const auto& reward : *list)
                if (auto* skin = dynamic_cast<ISkinReward*>(reward.get()); skin && skin->IsUsed()) return skin;
        return nullptr;
    }
    const std::vector<std::shared_ptr<RewardSO>>& AvailableSkins() const { return _availableSkins; }
    std::vector<std::shared_ptr<RewardSO>> NotPurchasedSkins() const {
        std::vector<std::shared_ptr<RewardSO>> result;
        for (const auto& reward : _availableSkins)
            if (reward && reward->CanCollect()) result.push_back(reward);
        return result;
    }
    /// The family's default skin; nullptr, with an error, when the list is empty.
    RewardSO* DefaultSkin() const {
        if (_defaultSkins.empty() || !_defaultSkins.front()) {
            engine::Log::Error(engine::ClassName<U>() + ": _defaultSkins is empty; the family has no default skin");
            return nullptr;
        }
        return _defaultSkins.front().get();
    }
    const std::vector<std::string>& PurchasedSkins() const { return _data.PurchasedSkins; }
    const std::string& LastProgressRewardId() const { return _data.LastProgressSkin; }
    void SetLastProgressRewardId(const std::string& id) {
        if (_data.LastProgressSkin == id) return;
        _data.LastProgressSkin = id;
        Changed();
    }
    /// The stored progress of every skin.
    const SkinsSaveData& Data() const { return _data; }

    /// The listed skin (available, default or progress) with `skinId`; nullptr when none.
    ISkinReward* FindSkin(const std::string& skinId) const {
        for (const auto* list : {&_availableSkins, &_defaultSkins, &_availableProgressSkins})
            for (const auto& reward : *list)
                if (reward && reward->Id() == skinId) return dynamic_cast<ISkinReward*>(reward.get());
        return nullptr;
    }

    // ------------------------------------------------------------ resources

    /// Progress 0: owns the skin (and drops its progress). Otherwise adds
    /// that much progress of that type to the skin.
    void AddResource(const SkinValue& addData) override {
        if (addData.SkinId.empty()) {
            engine::Log::Error(engine::ClassName<U>() + ": AddResource without a skin id");
            return;
        }
        ChangeScope scope(*this);
        if (addData.Progress.Value == 0) {
            AddSkin(addData);
            return;
        }
        auto& list = _data.ProgressSkins[addData.SkinId];
        bool matched = false;
        for (SkinProgressInfo& p : list) {
            if (p.Type != addData.Progress.Type) continue;
            p.Value += addData.Progress.Value;
            matched = true;
        }
        if (!matched) list.push_back(addData.Progress);
        Changed();
    }
    /// Drops the skin's progress (a new progress skin is picked first when
    /// it was the one being earned). Ownership stays.
    void RemoveResource(const SkinValue& removeData) override {
        auto it = _data.ProgressSkins.find(removeData.SkinId);
        if (it == _data.ProgressSkins.end()) return;
        ChangeScope scope(*this);
        if (removeData.SkinId == _data.LastProgressSkin) RefreshProgressSkin();
        _data.ProgressSkins.erase(removeData.SkinId);
        Changed();
    }
    bool HasResource(const SkinValue& value) const {
        return std::find(_data.PurchasedSkins.begin(), _data.PurchasedSkins.end(), value.SkinId) !=
               _data.PurchasedSkins.end();
    }
    /// Progress stored for the skin and the value's type; {MainCurrency, 0} when none.
    SkinProgressInfo GetSkinProgressInfo(const SkinValue& value) const {
        auto it = _data.ProgressSkins.find(value.SkinId);
        if (it != _data.ProgressSkins.end())
            for (const SkinProgressInfo& p : it->second)
                if (p.Type == value.Progress.Type) return p;
        return {SkinGetType::MainCurrency, 0};
    }

    // ------------------------------------------------------------ wearing

    /// Wears `skinId` (owned or not: the caller checks); resets the
    /// incompatible families when asked. The skin already worn changes nothing.
    void Use(const std::string& skinId, bool shouldResetIncompatible) {
        if (skinId == _data.UsedSkin) return;
        _data.UsedSkin = skinId;
        Changed();
        if (shouldResetIncompatible)
            for (SkinsResourcesHandlerConnector* c : _incompatibleConnectors)
                if (c) c->ResetToDefault(false);
        OnChangeUsedSkin.Invoke(UsedSkinReward());
    }
    void ResetToDefault(bool shouldResetIncompatible) {
        if (RewardSO* d = DefaultSkin())
            if (auto* skin = dynamic_cast<ISkinReward*>(d)) skin->Use(shouldResetIncompatible);
    }
    /// Owns one not-owned skin picked at random; nothing when all are owned.
    void UnlockRandom() {
        std::vector<std::shared_ptr<RewardSO>> left = NotPurchasedSkins();
        if (auto pick = ListUtills::GetRandomElement(left)) pick->Collect();
    }

    /// Owns every listed skin whose requirement of `type` is reached by
    /// `value` (Level skins by the levels completed); one save for all.
    void CollectReached(SkinGetType type, int32_t value) {
        ChangeScope scope(*this);
        for (const auto& reward : _availableSkins) {
            auto* skin = dynamic_cast<ISkinReward*>(reward.get());
            if (!skin || !reward->CanCollect()) continue;
            const SkinProgressInfo need = skin->GetSkinInfo(type);
            if (need.Type == type && need.Value > 0 && value >= need.Value) skin->Collect();
        }
    }

    // ------------------------------------------------------------ progress skin

    /// The skin being earned by percent progress. A stored one that is no
    /// longer listed, or that the player owns by now, is replaced by a new pick.
    ISkinReward* GetProgressSkin() {
        if (!_data.LastProgressSkin.empty()) {
            for (const auto& reward : _availableProgressSkins)
                if (reward && reward->Id() == _data.LastProgressSkin && reward->CanCollect())
                    return dynamic_cast<ISkinReward*>(reward.get());
        }
        return RefreshProgressSkin();
    }
    /// Picks a not-owned progress skin, another than the current one when one exists.
    ISkinReward* RefreshProgressSkin() {
        std::vector<std::shared_ptr<RewardSO>> candidates;
        std::shared_ptr<RewardSO> current;
        for (const auto& reward : _availableProgressSkins) {
            if (!reward || !reward->CanCollect()) continue;
            if (reward->Id() == _data.LastProgressSkin) current = reward;
            else candidates.push_back(reward);
        }
        if (current && candidates.empty()) candidates.push_back(current);
        std::shared_ptr<RewardSO> pick = ListUtills::GetRandomElement(candidates);
        SetLastProgressRewardId(pick ? pick->Id() : std::string());
        return pick ? dynamic_cast<ISkinReward*>(pick.get()) : nullptr;
    }

    // ------------------------------------------------------------ saving

    void LoadData() override {
        const std::string file = SaveFilePath;
        _data.ProgressSkins = engine::SaveStore::Load(Key(ProgressSkinsKey), decltype(_data.ProgressSkins){}, file);
        _data.PurchasedSkins = engine::SaveStore::Load(Key(PurchasedSkinsKey), engine::StringList{}, file);
        _data.UsedSkin = engine::SaveStore::Load(Key(UsedSkinKey), std::string(), file);
        _data.LastProgressSkin = engine::SaveStore::Load(Key(LastProgressSkinKey), std::string(), file);
    }
    /// Writes the four keys in one save.
    void SaveData() override {
        engine::SaveBatch batch(SaveFilePath);
        WriteKeys(batch);
        if (!batch.Commit()) engine::Log::Error(engine::ClassName<U>() + ": the skins could not be saved");
    }
    /// Adds the four keys, as they are now, to a batch of SaveFilePath.
    void WriteKeys(engine::SaveBatch& batch) const {
        batch.Set(Key(ProgressSkinsKey), _data.ProgressSkins)
            .Set(Key(PurchasedSkinsKey), engine::StringList(_data.PurchasedSkins))
            .Set(Key(UsedSkinKey), _data.UsedSkin)
            .Set(Key(LastProgressSkinKey), _data.LastProgressSkin);
    }
    /// Runs `change` with the family's own saves held back and its keys then
    /// added to `batch` (of SaveFilePath), which the caller commits together
    /// with what else belongs to the change (the price). When the commit
    /// fails the caller calls Restore(before).
    void SaveInto(engine::SaveBatch& batch, const std::function<void()>& change) {
        ++_holdSaves;
        change();
        --_holdSaves;
        _dirty = false;
        WriteKeys(batch);
    }
    /// Puts back a state taken with Data() (a purchase whose save failed).
    void Restore(const SkinsSaveData& data) {
        const std::string used = _data.UsedSkin;
        _data = data;
        if (used != _data.UsedSkin) OnChangeUsedSkin.Invoke(UsedSkinReward());
    }

    /// "<prefix>_<suffix>".
    std::string Key(const char* suffix) const { return Prefix() + "_" + suffix; }

private:
    /// Saves once at the end of an operation that changes several things.
    struct ChangeScope {
        explicit ChangeScope(SkinsResourcesHandler& h) : handler(h) { ++handler._holdSaves; }
        ~ChangeScope() {
            if (--handler._holdSaves == 0 && handler._dirty) handler.Flush();
        }
        SkinsResourcesHandler& handler;
    };

    void Changed() {
        if (_holdSaves > 0) _dirty = true;
        else Flush();
    }
    void Flush() {
        _dirty = false;
        SaveData();
    }

    void AddSkin(const SkinValue& addData) {
        if (HasResource(addData)) return;
        _data.PurchasedSkins.push_back(addData.SkinId);
        Changed();
        RemoveResource(addData);
    }

    void CheckDefaultPurchased() {
        ChangeScope scope(*this);
        const size_t ownedBefore = _data.PurchasedSkins.size();
        for (size_t i = 0; i < _defaultSkins.size(); ++i) {
            RewardSO* reward = _defaultSkins[i].get();
            auto* skin = dynamic_cast<ISkinReward*>(reward);
            if (!skin) continue;
            reward->Collect();
            skin->SetIsDefault(true);
            if (ownedBefore == 0 && i == 0) skin->Use(true);
        }
        // A save that owns skins but wears none (cut short before) wears the default.
        if (_data.UsedSkin.empty()) ResetToDefault(true);
    }

    void ValidateLists() const {
        const std::string name = engine::ClassName<U>();
        if (_defaultSkins.empty()) engine::Log::Error(name + ": _defaultSkins is empty; the family has no default skin");
        if (_availableSkins.empty()) engine::Log::Error(name + ": _availableSkins is empty; the shop has nothing to show");
        for (const auto* list : {&_defaultSkins, &_availableSkins, &_availableProgressSkins})
            for (const auto& reward : *list)
                if (!reward || !dynamic_cast<ISkinReward*>(reward.get()))
                    engine::Log::Error(name + ": a skin list holds " +
                                       (reward ? "the reward " + reward->Id() + ", which is not a skin" : std::string("an empty entry")));
    }

    void ConnectorOnOnReset(bool shouldResetIncompatible) { ResetToDefault(shouldResetIncompatible); }

    SkinsSaveData _data;
    int _holdSaves = 0;
    bool _dirty = false;
};
