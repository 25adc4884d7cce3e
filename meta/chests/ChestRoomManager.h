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
//
// A visit is paid for, so it outlives a kill: its state ("chest_room_visit" in
// "СurrenciesData.sav") is written with the key spend, and again with each
// prize's grant, in one save each time. The next start resumes it unpaid;
// FinishChestRoom deletes it. Prizes are stored as their place in the
// settings' lists ("b2": BaseRewards[2], "f0", "i1"), so code-made ones work too.
#include "meta/chests/ChestRoomChestData.h"
#include "meta/chests/ChestRoomRewardsReturnData.h"
#include "meta/chests/ChestRoomSettings.h"

#include "core/bootstrap/SingletonBehaviour.h"
#include "core/utils/Event.h"

#include "engine/data/Reflect.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Random;
}
class CurrencyTransaction;

class ChestRoomManager : public SingletonBehaviour<ChestRoomManager> {
    ENGINE_TYPE(ChestRoomManager, SingletonBehaviour<ChestRoomManager>)
public:
    static constexpr const char* AddSlotsPlacement = "chest_room_add_slots";
    static constexpr const char* DefaultSettingsPath = "Meta/ChestRoomSettings";
    /// The stored visit's key in CurrencyAccount::SaveFilePath.
    static constexpr const char* VisitSaveKey = "chest_room_visit";

    /// A chest opened in this visit: the screen's slot (-1: none) and its prize.
    struct OpenedSlot {
        int slot = -1;
        std::shared_ptr<RewardSO> reward;
    };

    /// A chest was opened; carries the prize (already granted).
    Event<RewardSO*> OnOpenSlotEvent;
    /// The openings are used up and an advert attempt is left.
    Event<> OnBaseSlotsIsOver;
    /// The openings are used up and no advert attempt is left.
    Event<> OnAdditionalSlotsIsOver;
    /// An advert attempt added openings.
    Event<> OnAddSlotsEvent;
    /// The visit ended (the room closed): the room needs keys again.
    Event<> OnVisitFinished;

    /// The rules; none: the default asset, loaded by Initialize.
    std::shared_ptr<::ChestRoomSettings> _chestRoomSettings;

    void Initialize() override;
    void OnDestroy() override;

    /// A paid visit is open, or the key balance covers CurrencyForOpenRoom (and it is at least 1).
    bool CanShowScreen() const;
    /// Spends the keys and starts a visit (or resumes the stored one, unpaid);
    /// false (nothing spent, no visit) when it can't.
    bool OpenChestRoom();
    /// Opens one chest (the screen's `slot`) when an opening is left; the prize, granted, or none.
    RewardSO* TryOpenSlot(int slot = -1);
    /// Asks for the rewarded advert of the next attempt (only once the openings are used up).
    void TryAddSlots();
    /// Adds the next attempt's openings when none are left and an attempt is.
    bool AddSlots();
    void FinishChestRoom();
    /// Draws the next prize of the current attempt without counting an opening; granted.
    bool AddRewardToPlayer(std::shared_ptr<RewardSO>& reward);

    bool IsVisitOpen() const { return _visitOpen; }
    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    /// The chests opened in this visit, in draw order (a resumed visit's too).
    const std::vector<OpenedSlot>& OpenedSlots() const { return _opened; }
    /// Loads a visit left by an earlier run (once; Initialize and OpenChestRoom call it);
    /// a prize granted outside the currency file and not yet marked done is granted now,
    /// unless it can no longer be collected (a skin owned already).
    void ResumeStoredVisit();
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
    /// The keys a visit costs now (the whole balance with ShouldSpendAllCurrency).
    virtual int32_t VisitPrice() const;
    /// Writes `pay` (a key spend or a prize, with the visit's state) in one save; false: nothing changed.
    virtual bool Store(CurrencyTransaction& pay);

private:
    engine::Random& Rand() const;
    /// The prizes of a visit; false, with an error, when a list leaves nothing to draw.
    bool PrepareRewards(std::vector<ChestRoomChestData::Pool>& pools);
    std::shared_ptr<RewardSO> GetBestReward();
    std::shared_ptr<RewardSO> GetBaseReward();
    /// Draws from the current pool and grants it, written with the visit's new state; none when
    /// the pool is empty or the write failed (then nothing changed).
    std::shared_ptr<RewardSO> DrawAndGrant(int slot, bool countsOpening);
    void PutOnSkin(const std::shared_ptr<RewardSO>& pick) const;
    /// The visit as stored; `pending`: a prize granted outside the currency file, not yet done.
    nlohmann::json VisitRecord(const RewardSO* pending) const;
    bool ReadVisitRecord(const nlohmann::json& record, std::string& error);
    std::string RefOf(const RewardSO* reward) const;
    std::shared_ptr<RewardSO> ByRef(const std::string& ref) const;

    std::shared_ptr<RewardSO> _bestReward;
    ChestRoomChestData _currentChestData;
    engine::Random* _random = nullptr;
    std::vector<OpenedSlot> _opened;
    bool _visitOpen = false;
    bool _resumeChecked = false;
    bool _advertPending = false;
    int _openedCount = 0;
    int _visitsCount = 0;
    int _keysSpent = 0;
    int _advertAttempts = 0;
    int _bestWon = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
