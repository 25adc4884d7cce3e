#pragma once
// Ranking of rewards for offers: the collectable ones by weight.
#include "economy/resources/RewardSO.h"

#include <algorithm>
#include <memory>
#include <vector>

class ResourceUtils {
public:
    using Rewards = std::vector<std::shared_ptr<RewardSO>>;

    /// The first `count` collectable rewards by weight, high to low (ties keep their order).
    static Rewards BestReward(const Rewards& rewards, int count) { return Ranked(rewards, count, true); }
    /// The same from low to high.
    static Rewards WorstReward(const Rewards& rewards, int count) { return Ranked(rewards, count, false); }

private:
    static Rewards Ranked(const Rewards& rewards, int count, bool highFirst) {
        Rewards kept;
        for (const auto& r : rewards)
            if (r && r->CanCollect()) kept.push_back(r);
        std::stable_sort(kept.begin(), kept.end(), [highFirst](const auto& a, const auto& b) {
            return highFirst ? a->RewardWeight() > b->RewardWeight() : a->RewardWeight() < b->RewardWeight();
        });
        if (count < 0) count = 0;
        if (kept.size() > static_cast<size_t>(count)) kept.resize(static_cast<size_t>(count));
        return kept;
    }
};
