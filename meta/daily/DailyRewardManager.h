#pragma once
// One reward per local calendar day from a fixed list, taken in order by
// claims: a skipped day loses nothing, and after the last reward the feature
// ends. The popup is offered at the first menu of each new local day.
//
// A claim is never lost or doubled by a kill: a currency reward is written
// with the claimed count and date in one save of the currency file, and the
// day file ("DailyRewardPlayerData.sav", both keys in one save) is brought up
// to that count on the next start if a kill came between the two writes. A
// skin reward owns the skin, so repeating it after such a kill changes nothing.
#include "core/bootstrap/SingletonBehaviour.h"
#include "core/states/GameState.h"
#include "core/utils/Event.h"
#include "meta/daily/DailyRewardGameDataSO.h"
#include "meta/daily/DailyRewardPlayerData.h"

#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>

class DailyRewardManager : public SingletonBehaviour<DailyRewardManager> {
    ENGINE_TYPE(DailyRewardManager, SingletonBehaviour<DailyRewardManager>)
public:
    /// Keys in the currency file, written with a currency reward's grant.
    static constexpr const char* GrantedCountKey = "daily_reward_granted_count";
    static constexpr const char* GrantedDateKey = "daily_reward_granted_date";

    std::shared_ptr<DailyRewardGameDataSO> gameData;
    DailyRewardPlayerData playerData;

    /// Raised after a claim reached the disk, with the claimed day.
    Event<const DailyRewardInfoStruct&> OnRewardClaimed;

    /// Checks the list, loads the player's data (mending a claim a kill cut
    /// in two) and starts offering the popup at the first menu of a day.
    void Initialize() override;
    void OnDestroy() override;

    /// Shows the popup when a reward is due (with `checkIsReceivedToday`, only
    /// once a new local day has begun since the last claim). True when shown.
    bool StartDailyReward(bool checkIsReceivedToday);
    /// The last claim was made on today's local date (year included).
    bool IsReceivedRewardToday() const;
    /// A new local day has begun since the last claim and a reward is left.
    bool IsRewardDue() const;
    /// Grants the reward at the index and moves on; false (nothing granted)
    /// when none is left, the list is refused, the clock stands before the
    /// last claim or the save failed.
    virtual bool RewardClaimed();
    void SaveData();
    /// Puts in another reward list (a designer's check, tests) and checks it.
    void SetGameData(std::shared_ptr<DailyRewardGameDataSO> data);
    /// The page of the next reward; nullopt when none is left or the list is refused.
    std::optional<DailyRewardsStack> CurrentStack() const;

    static void Reflect(engine::Reflector<DailyRewardManager>& r);

private:
    void GameStateManagerOnOnGameStateChanged(GameState state);
    void MendInterruptedClaim();
    int32_t RewardsCount() const;

    bool _dataValid = false;
    int64_t _offeredDay = -1;
    engine::Signal<GameState>::Token _stateToken = 0;
};
