#pragma once
// The chest room's rules and prizes (designer data, "Meta/ChestRoomSettings").
// The reward lists must not be empty: a room without a prize to draw does
// not open, and says why.
#include "engine/data/Asset.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <memory>
#include <vector>

class RewardSO;
namespace engine {
class Sprite;
}

class ChestRoomSettings : public engine::Asset {
    ENGINE_TYPE(ChestRoomSettings, engine::Asset)
public:
    using Rewards = std::vector<std::shared_ptr<RewardSO>>;

    /// Ordinary prizes (coins, a chest of coins).
    Rewards BaseRewards;
    /// Preferred best prizes, used while any can still be collected (skins not owned yet).
    Rewards FirstPriorityBestRewards;
    /// Best prizes when no preferred one is left (a big sum of coins).
    Rewards InfinityCollectionBestRewards;
    /// Opening spends the whole key balance instead of CurrencyForOpenRoom.
    bool ShouldSpendAllCurrency = true;
    /// Keys needed to open the room (and spent when not spending all).
    int32_t CurrencyForOpenRoom = 3;
    /// Openings in the first attempt.
    int32_t StartOpenSlotsCount = 3;
    /// Openings each advert attempt adds.
    int32_t OpenSlotsCountPerAttempt = 3;
    /// Advert attempts after the first.
    int32_t UnlockAttempts = 2;
    /// First attempt (0 = the first) that may hold the best prize.
    int32_t BestRewardAttemptIndexMin = 2;
    std::shared_ptr<engine::Sprite> ClosedElementSprite;
    /// Hide the banner while the room is open.
    bool ShouldControlBanner = false;
    /// Put on a won skin at once.
    bool ShouldUseNewSkin = true;

    static void Reflect(engine::Reflector<ChestRoomSettings>& r);
};
