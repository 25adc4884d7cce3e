#pragma once
// What a run did with the daily features, for its report: the daily rewards
// claimed (with the local date of each claim), missions completed and claimed,
// today's set, and where the reward list stands. Used by the many-day run
// (tools/thirty_days.py), which runs one session per simulated day.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class DailyRunStatistics {
public:
    /// Starts listening to the daily reward and mission managers (after the scene is up).
    void Attach();
    void Detach();
    ~DailyRunStatistics() { Detach(); }

    nlohmann::json Report() const;

private:
    struct Claim {
        int Day = 0;
        std::string Reward;
        int Amount = 0;
        std::string LocalDate;
    };
    std::vector<Claim> _claims;
    int _missionsCompleted = 0;
    /// Coins of the mission rewards claimed.
    int _missionCoins = 0;
    bool _attached = false;
};
