#pragma once
// The chest room's rules: opening it spends keys and prepares one prize pool
// per attempt; each opening draws a prize from the current pool and grants it
// at once (before any animation), so closing the room never loses a prize.
// When the openings are used up, a rewarded advert adds the next attempt's.
//
//   if (manager->CanShowScreen() && manager->OpenChestRoom()) {
//       RewardSO* won = manager->TryOpenSlot();   // granted already
//   }
//
// The room opens only when the keys were spent: with too few keys, or prize
// lists that leave nothing to draw, OpenChestRoom refuses and changes nothing.
#include "meta/chests/ChestRoomChestData.h"
#include "meta/chests/ChestRoomRewardsReturnData.h"
#include "meta/chests/ChestRoomSettings.h"

#include "core/bootstrap/SingletonBehaviour.h"
#include "core/utils/Event.h"

#include "engine/data/Reflect.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace engine {
class Random;
}

class ChestRoomManager : public SingletonBehaviour<ChestRoomManager> {
    ENGINE_TYPE(ChestRoomManager, SingletonBehaviour<ChestRoomManager>)
public:
    static constexpr const char* AddSlotsPlacement = "chest_room_add_slots";
    static constexpr const char* DefaultSettingsPath = "Meta/ChestRoomSettings";

    /// A chest was opened; carries the prize (already granted).
    Event<RewardSO*> OnOpenSlotEvent;
    /// The openings are used up and an advert attempt is left.
    Event<> OnBaseSlotsIsOver;
    /// The openings are used up and no advert attempt is left.
    Event<> OnAdditionalSlotsIsOver;
    /// An advert attempt added openings.
    Event<> OnAddSlotsEvent;

    /// The rules; none: the default asset, loaded by Initialize.
    std::shared_ptr<::ChestRoomSettings> _chestRoomSettings;

    void Initialize() override;
    void OnDestroy() override;

    /// The key balance covers CurrencyForOpenRoom (and it is at least 1).
    bool CanShowScreen() const;
    /// Spends the keys and starts a visit; false (nothing spent, no visit) when it can't.
    bool OpenChestRoom();
    /// Opens one chest when an opening is left; the prize, granted, or none.
    RewardSO* TryOpenSlot();
    /// Asks for the rewarded advert of the next attempt (only once the openings are used up).
    void TryAddSlots();
    /// Adds the next attempt's openings when none are left and an attempt is.
    bool AddSlots();
    void FinishChestRoom();
    /// Draws the next prize of the current attempt without counting an opening; granted.
    bool AddRewardToPlayer(std::shared_ptr<RewardSO>& reward);

    bool IsVisitOpen() const { return _visitOpen; }
    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    const ::ChestRoomSettings& ChestRoomSettings() const;
    RewardSO* BestReward() const { return _bestReward.get(); }
    /// Prizes drawn in this run (for reports).
    int OpenedCount() const { return _openedCount; }
    int VisitsCount() const { return _visitsCount; }
    /// This run: visits, keys spent, chests opened, advert attempts, best prizes won.
    nlohmann::json Report() const;

    /// The random source of the draws (the game's by default; tests pin their own).
    void SetRandom(engine::Random* random) { _random = random; }

    static void Reflect(engine::Reflector<ChestRoomManager>& r);

protected:
    /// Spends the keys of a visit; false when the balance does not cover it.
    virtual bool SpendChestRoomCurrency();

private:
    engine::Random& Rand() const;
    /// The prizes of a visit; false, with an error, when a list leaves nothing to draw.
    bool PrepareRewards(std::vector<ChestRoomChestData::Pool>& pools);
    std::shared_ptr<RewardSO> GetBestReward();
    std::shared_ptr<RewardSO> GetBaseReward();
    std::shared_ptr<RewardSO> Draw();
    void Grant(const std::shared_ptr<RewardSO>& reward);

    std::shared_ptr<RewardSO> _bestReward;
    ChestRoomChestData _currentChestData;
    engine::Random* _random = nullptr;
    bool _visitOpen = false;
    bool _advertPending = false;
    int _openedCount = 0;
    int _visitsCount = 0;
    int _keysSpent = 0;
    int _advertAttempts = 0;
    int _bestWon = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
