#pragma once
// Headless duels, bot against bot, in a duel arena: one engine per seed,
// run at 60 frames and 50 physics steps per second of game time until a
// fighter dies or MaxSeconds pass. Every duel is checked as it runs: each
// hit's damage against the template of what dealt it, no NaN in any body,
// the largest joint gap, no fighter beyond the floor unless a death zone
// took it. The report gives every duel and the distribution of their
// lengths. Everything but the wall-clock timing repeats for a seed.
//
//   DuelRunOptions options;
//   options.Seed = 1;
//   options.Count = 1000;
//   options.ReportFile = "duels.json";
//   int code = RunHeadlessDuels(options);   // 0 ran, 1 could not run or write, 2 bad options
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

struct DuelRunOptions {
    /// Seed of the first duel; duel i runs with Seed + i.
    uint64_t Seed = 1;
    int Count = 1;
    /// Game seconds after which a duel counts as undecided.
    float MaxSeconds = 60;
    /// Resource path of the arena template (a DuelArenaLevel).
    std::string Arena = "Arenas/TestArena";
    /// EnemySettings of the bots on the player's and on the enemy's side;
    /// an empty enemy bot keeps the enemy's own settings. The player's
    /// side needs one (bot against bot).
    std::string PlayerBot = "Arenas/HardBot";
    std::string EnemyBot = "Arenas/EasyBot";
    /// JSON report; empty writes none.
    std::string ReportFile;
    /// Designer data folder; empty: the game's data/.
    std::string ContentDir;
    /// Save folder; empty: a fresh temporary one per duel, removed after.
    std::string SaveDir;
    /// List every duel in the report (the summary is always there).
    bool ListDuels = true;
    /// A CSV of every frame of the duels (fighters' roots, health, limp,
    /// attacking, bot state, largest joint gap); empty writes none.
    std::string TraceFile;
    /// Worker processes that share the seeds (1: this process). A trace
    /// needs one: its lines would interleave.
    int Jobs = 1;
    /// Called once per duel when both fighters have started, with the
    /// duel's runtime (benches copy its physics scene here).
    std::function<void(engine::Runtime&)> OnStarted;
};

/// One duel and what its checks found.
struct DuelResult {
    uint64_t Seed = 0;
    /// The duel could be built and run (arena, fighters, bots).
    bool Ran = false;
    /// A fighter died within MaxSeconds.
    bool Decided = false;
    /// Game seconds from the start to the death (MaxSeconds when undecided).
    double Seconds = 0;
    /// "Player" or "Enemy" for the fighter that died, empty when undecided.
    std::string Loser;
    /// What killed it: "melee", "knife", "pellet", "deathZone", or "unknown".
    std::string Cause;
    /// Where the loser's root was at the death, in the arena's space (m).
    float LoserX = 0, LoserZ = 0;
    int MeleeHits = 0, KnifeHits = 0, PelletHits = 0, DeathZoneKills = 0;
    /// Hits whose strength reached the arena's MinForce.
    int KnockOuts = 0;
    /// Hits that match no template of what could have dealt them.
    int DamageMismatches = 0;
    /// "Player:Knife", "Enemy:Shotgun", ... in the order taken.
    std::vector<std::string> WeaponsTaken;
    double LargestJointGap = 0;
    bool AnyNaN = false;
    /// A fighter stood beyond the floor's edge (by more than the margin) without a death zone having killed it.
    bool LeftArena = false;
    /// Game seconds in which a living fighter had its opponent behind it
    /// (the opponent's root behind the plane of its facing).
    double FacingAwaySeconds = 0;
    /// Longest run of game seconds with the two fighters' roots closer than
    /// 1 m over the floor (a clinch).
    double LongestClinch = 0;
    /// The same with the roots closer than 0.45 m: torsos pressed together.
    double LongestPress = 0;
    int Errors = 0;
    long long Frames = 0;
    long long PhysicsSteps = 0;
    /// Bodies simulated (both fighters, weapons, flying pellets at the end).
    int Bodies = 0;

    nlohmann::json ToJson() const;
    /// The duel back from ToJson (what a worker process sends).
    static DuelResult FromJson(const nlohmann::json& j);
};

/// Runs one duel with that seed.
DuelResult RunHeadlessDuel(const DuelRunOptions& options, uint64_t seed);
/// The summary of a set of duels: how many were decided within MaxSeconds,
/// the length distribution (percentiles and a 5 s histogram), losers,
/// causes, weapons, and the counts of failed checks.
nlohmann::json SummarizeDuels(const std::vector<DuelResult>& duels, const DuelRunOptions& options);
/// The whole report of a run: its options, the summary, the timing (wall
/// seconds over `jobs` parallel workers) and, with ListDuels, every duel.
nlohmann::json DuelRunReport(const std::vector<DuelResult>& duels, const DuelRunOptions& options, double wallSeconds,
                             int jobs = 1);
/// Runs options.Count duels (over options.Jobs workers) and writes the report. Returns 0 when every duel
/// ran (whatever its result), 1 when one could not run or the report could
/// not be written, 2 for bad options.
int RunHeadlessDuels(const DuelRunOptions& options);
