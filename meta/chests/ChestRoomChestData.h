#pragma once
// One visit's attempts: openings left, advert attempts left, and one prize
// pool per attempt (index 0 the first attempt).
#include <cstdint>
#include <memory>
#include <vector>

class RewardSO;

class ChestRoomChestData {
public:
    using Pool = std::vector<std::shared_ptr<RewardSO>>;

    ChestRoomChestData() = default;
    ChestRoomChestData(int32_t startSlots, int32_t addSlotsCount, int32_t attempts, std::vector<Pool> pools)
        : CanOpenSlotsCount(startSlots), AttemptsLeft(attempts), _addSlotsCount(addSlotsCount),
          _startAttempsCount(attempts), _chestRewards(std::move(pools)) {}

    int32_t CanOpenSlotsCount = 0;
    int32_t AttemptsLeft = 0;

    int32_t AddSlotsCount() const { return _addSlotsCount; }
    int32_t StartAttempts() const { return _startAttempsCount; }
    int32_t CurrentAttemptIndex() const { return _startAttempsCount - AttemptsLeft; }
    /// The current attempt's pool; none past the last pool.
    Pool* CurrentPool() {
        const int32_t i = CurrentAttemptIndex();
        return i >= 0 && i < static_cast<int32_t>(_chestRewards.size()) ? &_chestRewards[static_cast<size_t>(i)] : nullptr;
    }
    const std::vector<Pool>& Pools() const { return _chestRewards; }

private:
    int32_t _addSlotsCount = 0;
    int32_t _startAttempsCount = 0;
    std::vector<Pool> _chestRewards;
};
