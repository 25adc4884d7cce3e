#pragma once
// Keys of mission kinds, compared as exact text (settings, saved keys, progress calls).
class DailyMissionType {
public:
    static constexpr const char* ExampleMission1 = "Example/Mission1";
    static constexpr const char* ExampleMission2 = "Example/Mission2";
    static constexpr const char* ExampleMission3 = "Example/Mission3";

    // The game's kinds, counted from its own events.
    static constexpr const char* WinLevels = "Game/WinLevels";
    static constexpr const char* PerfectBossFinishes = "Game/PerfectBossFinishes";
    static constexpr const char* KnifeKills = "Game/KnifeKills";
    static constexpr const char* ShotgunKills = "Game/ShotgunKills";
    static constexpr const char* RingOuts = "Game/RingOuts";
    static constexpr const char* EarnCoins = "Game/EarnCoins";
};
