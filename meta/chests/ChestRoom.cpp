#include "meta/chests/ChestReward.h"
#include "meta/chests/ChestRoomManager.h"
#include "meta/chests/ChestRoomSettings.h"

#include "economy/resources/KeysCurrencyHandler.h"
#include "meta/skins/ISkinReward.h"
#include "services/ads/AdvertisementManager.h"
#include "services/ads/BannerController.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Sprite.h"

#include <algorithm>

ENGINE_REGISTER(ChestRoomSettings)
ENGINE_REGISTER(ChestRoomManager)
ENGINE_REGISTER(ChestReward)

namespace {
using Rewards = std::vector<std::shared_ptr<RewardSO>>;

Rewards Collectable(const Rewards& rewards) {
    Rewards out;
    for (const auto& r : rewards)
        if (r && r->CanCollect()) out.push_back(r);
    return out;
}

const ChestRoomSettings& Defaults() {
    static const ChestRoomSettings defaults;
    return defaults;
}
} // namespace

// ---------------------------------------------------------------- settings

void ChestRoomSettings::Reflect(engine::Reflector<ChestRoomSettings>& r) {
    r.Field("BaseRewards", &ChestRoomSettings::BaseRewards)
        .Field("FirstPriorityBestRewards", &ChestRoomSettings::FirstPriorityBestRewards)
        .Field("InfinityCollectionBestRewards", &ChestRoomSettings::InfinityCollectionBestRewards)
        .Field("ShouldSpendAllCurrency", &ChestRoomSettings::ShouldSpendAllCurrency)
        .Field("CurrencyForOpenRoom", &ChestRoomSettings::CurrencyForOpenRoom)
        .Field("StartOpenSlotsCount", &ChestRoomSettings::StartOpenSlotsCount)
        .Field("OpenSlotsCountPerAttempt", &ChestRoomSettings::OpenSlotsCountPerAttempt)
        .Field("UnlockAttempts", &ChestRoomSettings::UnlockAttempts)
        .Field("BestRewardAttemptIndexMin", &ChestRoomSettings::BestRewardAttemptIndexMin)
        .Field("ClosedElementSprite", &ChestRoomSettings::ClosedElementSprite)
        .Field("ShouldControlBanner", &ChestRoomSettings::ShouldControlBanner)
        .Field("ShouldUseNewSkin", &ChestRoomSettings::ShouldUseNewSkin);
}

// ---------------------------------------------------------------- ChestReward

void ChestReward::Reflect(engine::Reflector<ChestReward>& r) {
    r.Field("_availableRewards", &ChestReward::_availableRewards).Field("_chestSprite", &ChestReward::_chestSprite);
}

std::shared_ptr<RewardSO> ChestReward::Reward() {
    // An owned skin is no prize: pick among what can still be collected (again
    // once the held pick was won, when the pool holds this chest twice).
    if (_reward && _reward->CanCollect()) return _reward;
    Rewards choices = Collectable(_availableRewards);
    if (choices.empty()) {
        engine::Log::Error("ChestReward " + GetResourcePath() + ": _availableRewards has nothing that can be collected; it grants nothing");
        return nullptr;
    }
    _reward = choices[static_cast<size_t>(engine::Random::Default().Range(0, static_cast<int>(choices.size())))];
    return _reward;
}

void ChestReward::Collect() {
    if (std::shared_ptr<RewardSO> pick = Reward()) pick->Collect();
}

bool ChestReward::AddToTransaction(CurrencyTransaction& pay) {
    std::shared_ptr<RewardSO> pick = Reward();
    return pick && pick->AddToTransaction(pay);
}

// ---------------------------------------------------------------- ChestRoomManager

void ChestRoomManager::Reflect(engine::Reflector<ChestRoomManager>& r) {
    r.Field("_chestRoomSettings", &ChestRoomManager::_chestRoomSettings);
}

void ChestRoomManager::Initialize() {
    if (!_chestRoomSettings) _chestRoomSettings = engine::Resources::Load<::ChestRoomSettings>(DefaultSettingsPath);
    if (!_chestRoomSettings)
        engine::Log::Error("ChestRoomManager: no settings (field _chestRoomSettings, or the asset " + std::string(DefaultSettingsPath) +
                           "); the room has no prizes and does not open");
}

void ChestRoomManager::OnDestroy() { *_alive = false; }

const ChestRoomSettings& ChestRoomManager::ChestRoomSettings() const { return _chestRoomSettings ? *_chestRoomSettings : Defaults(); }

engine::Random& ChestRoomManager::Rand() const { return _random ? *_random : engine::Random::Default(); }

bool ChestRoomManager::CanShowScreen() const {
    const int32_t needed = std::max<int32_t>(1, ChestRoomSettings().CurrencyForOpenRoom);
    return KeysCurrencyHandler::Instance()->IsEnoughCurrency(needed);
}

bool ChestRoomManager::OpenChestRoom() {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    if (!CanShowScreen()) return false;
    std::vector<ChestRoomChestData::Pool> pools;
    if (!PrepareRewards(pools)) return false;
    // Keys first: only a paid visit opens.
    const int32_t keysBefore = KeysCurrencyHandler::Instance()->Balance();
    if (!SpendChestRoomCurrency()) {
        engine::Log::Error("ChestRoomManager: the keys could not be spent; the room stays closed");
        return false;
    }
    if (s.ShouldControlBanner) BannerController::Instance()->HideBanner();
    _currentChestData = ChestRoomChestData(std::max(0, s.StartOpenSlotsCount), std::max(0, s.OpenSlotsCountPerAttempt),
                                           std::max(0, s.UnlockAttempts), std::move(pools));
    _visitOpen = true;
    _advertPending = false;
    ++_visitsCount;
    _keysSpent += keysBefore - KeysCurrencyHandler::Instance()->Balance();
    return true;
}

bool ChestRoomManager::PrepareRewards(std::vector<ChestRoomChestData::Pool>& pools) {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    const std::string where = _chestRoomSettings ? _chestRoomSettings->GetResourcePath() : std::string("(no settings)");
    // Chests pick again on each visit (a skin owned since is left out).
    for (const Rewards* list : {&s.BaseRewards, &s.FirstPriorityBestRewards, &s.InfinityCollectionBestRewards})
        for (const auto& r : *list)
            if (auto* chest = dynamic_cast<ChestReward*>(r.get())) chest->ResetPick();
    if (Collectable(s.BaseRewards).empty()) {
        engine::Log::Error("ChestRoomSettings " + where + ": BaseRewards has nothing that can be collected; the room does not open");
        return false;
    }
    const int attempts = std::max(0, s.UnlockAttempts) + 1;
    int minIndex = s.BestRewardAttemptIndexMin;
    if (minIndex < 0 || minIndex >= attempts) {
        engine::Log::Error("ChestRoomSettings " + where + ": BestRewardAttemptIndexMin " + std::to_string(minIndex) +
                           " is outside the attempts 0.." + std::to_string(attempts - 1) + "; the last attempt holds the best prize");
        minIndex = std::clamp(minIndex, 0, attempts - 1);
    }
    _bestReward.reset();
    pools.assign(static_cast<size_t>(attempts), {});
    int eligible = attempts - minIndex;
    for (int r = 0; r < attempts; ++r) {
        const int size = std::max(0, r == 0 ? s.StartOpenSlotsCount : s.OpenSlotsCountPerAttempt);
        bool hasBest = false;
        if (r >= minIndex && !_bestReward) {
            hasBest = eligible < 2 || Rand().Range(0, 2) == 0;
            --eligible;
        }
        ChestRoomChestData::Pool& pool = pools[static_cast<size_t>(r)];
        for (int i = 0; i < size; ++i) {
            if (hasBest && i == 0) {
                _bestReward = GetBestReward();
                if (!_bestReward) {
                    engine::Log::Error("ChestRoomSettings " + where +
                                       ": no best prize (FirstPriorityBestRewards has none left and InfinityCollectionBestRewards is empty); "
                                       "the room does not open");
                    return false;
                }
                pool.push_back(_bestReward);
            } else {
                pool.push_back(GetBaseReward());
            }
        }
    }
    return true;
}

std::shared_ptr<RewardSO> ChestRoomManager::GetBestReward() {
    const ::ChestRoomSettings& s = ChestRoomSettings();
    Rewards choices = Collectable(s.FirstPriorityBestRewards);
    if (choices.empty())
        for (const auto& r : s.InfinityCollectionBestRewards)
            if (r) choices.push_back(r);
    if (choices.empty()) return nullptr;
    return choices[static_cast<size_t>(Rand().Range(0, static_cast<int>(choices.size())))];
}

std::shared_ptr<RewardSO> ChestRoomManager::GetBaseReward() {
    Rewards choices = Collectable(ChestRoomSettings().BaseRewards);
    return choices[static_cast<size_t>(Rand().Range(0, static_cast<int>(choices.size())))];
}

bool ChestRoomManager::SpendChestRoomCurrency() {
    KeysCurrencyHandler* keys = KeysCurrencyHandler::Instance();
    const int32_t amount = ChestRoomSettings().ShouldSpendAllCurrency ? keys->Balance() : ChestRoomSettings().CurrencyForOpenRoom;
    return keys->TrySpend(amount);
}

std::shared_ptr<RewardSO> ChestRoomManager::Draw() {
    ChestRoomChestData::Pool* pool = _currentChestData.CurrentPool();
    if (!pool || pool->empty()) {
        engine::Log::Error("ChestRoomManager: attempt " + std::to_string(_currentChestData.CurrentAttemptIndex()) +
                           " has no prize left to draw");
        return nullptr;
    }
    const int at = Rand().Range(0, static_cast<int>(pool->size()));
    std::shared_ptr<RewardSO> reward = (*pool)[static_cast<size_t>(at)];
    pool->erase(pool->begin() + at);
    return reward;
}

void ChestRoomManager::Grant(const std::shared_ptr<RewardSO>& reward) {
    if (!reward) return;
    // A won skin is put on at once (a chest's pick as well, taken before it is owned).
    std::shared_ptr<RewardSO> pick = reward;
    if (auto* chest = dynamic_cast<ChestReward*>(reward.get())) pick = chest->Reward();
    reward->Collect();
    RewardSO* won = pick.get();
    if (won && ChestRoomSettings().ShouldUseNewSkin)
        if (auto* skin = dynamic_cast<ISkinReward*>(won)) skin->Use(true);
}

RewardSO* ChestRoomManager::TryOpenSlot() {
    if (!_visitOpen || _currentChestData.CanOpenSlotsCount <= 0) return nullptr;
    std::shared_ptr<RewardSO> reward = Draw();
    if (!reward) return nullptr;
    // Granted now, before any chest animates: closing the room at once loses nothing.
    Grant(reward);
    ++_openedCount;
    if (reward == _bestReward) ++_bestWon;
    --_currentChestData.CanOpenSlotsCount;
    OnOpenSlotEvent.Invoke(reward.get());
    if (_currentChestData.CanOpenSlotsCount <= 0) {
        if (_currentChestData.AttemptsLeft <= 0) OnAdditionalSlotsIsOver.Invoke();
        else OnBaseSlotsIsOver.Invoke();
    }
    return reward.get();
}

bool ChestRoomManager::AddRewardToPlayer(std::shared_ptr<RewardSO>& reward) {
    if (!_visitOpen) return false;
    reward = Draw();
    if (!reward) return false;
    Grant(reward);
    return true;
}

void ChestRoomManager::TryAddSlots() {
    if (!_visitOpen || _advertPending || _currentChestData.CanOpenSlotsCount > 0 || _currentChestData.AttemptsLeft <= 0) return;
    _advertPending = true;
    const int visit = _visitsCount;
    std::shared_ptr<bool> alive = _alive;
    AdvertisementManager::Instance()->ShowVideo(
        [this, alive, visit](bool watched) {
            if (!*alive) return;
            _advertPending = false;
            if (watched && visit == _visitsCount) AddSlots();
        },
        AddSlotsPlacement);
}

bool ChestRoomManager::AddSlots() {
    // Only once the openings are used up: the next pool must not be drawn while this one has prizes.
    if (!_visitOpen || _currentChestData.AttemptsLeft <= 0 || _currentChestData.CanOpenSlotsCount > 0) return false;
    _currentChestData.CanOpenSlotsCount += _currentChestData.AddSlotsCount();
    --_currentChestData.AttemptsLeft;
    ++_advertAttempts;
    OnAddSlotsEvent.Invoke();
    return true;
}

void ChestRoomManager::FinishChestRoom() {
    if (!_visitOpen) return;
    _visitOpen = false;
    if (ChestRoomSettings().ShouldControlBanner) BannerController::Instance()->ShowBanner();
}

nlohmann::json ChestRoomManager::Report() const {
    return {{"visits", _visitsCount},       {"keysSpent", _keysSpent},    {"chestsOpened", _openedCount},
            {"advertAttempts", _advertAttempts}, {"bestPrizesWon", _bestWon}, {"keysBalance", KeysCurrencyHandler::Instance()->Balance()}};
}
