// Whole headless duels, bot against bot, in the test arena.
#include "lab/DuelRunner.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

// Runs complete duels through the runner and judges them by their results, reports and return
// codes. RunHeadlessDuel plays one seed and hands back its result, while RunHeadlessDuels plays a
// range of seeds, writes the report file and returns 0 on success, 1 when data can't be loaded and
// 2 for bad options. The same seed must give the same result, which is what makes a single duel
// from a sweep repeatable.
TEST(HeadlessDuel, ASeedGivesTheSameDuelEveryTime) {
    DuelRunOptions options;
    DuelResult a = RunHeadlessDuel(options, 7);
    DuelResult b = RunHeadlessDuel(options, 7);
    ASSERT_TRUE(a.Ran);
    EXPECT_EQ(a.ToJson(), b.ToJson());
    EXPECT_NE(a.ToJson(), RunHeadlessDuel(options, 8).ToJson());
}

// A few seeds through every check the runner makes.
TEST(HeadlessDuel, DuelsEndInADeathWithEveryCheckClean) {
    DuelRunOptions options;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        DuelResult d = RunHeadlessDuel(options, seed);
        ASSERT_TRUE(d.Ran);
        EXPECT_TRUE(d.Decided);
        EXPECT_FALSE(d.Loser.empty());
        EXPECT_NE(d.Cause, "unknown");
        EXPECT_EQ(d.DamageMismatches, 0);
        EXPECT_FALSE(d.AnyNaN);
        EXPECT_FALSE(d.LeftArena);
        EXPECT_LT(d.LargestJointGap, 0.02);
        EXPECT_EQ(d.Errors, 0);
        // 50 physics steps per game second at 60 frames.
        EXPECT_NEAR(static_cast<double>(d.PhysicsSteps), d.Frames * 50.0 / 60.0, 2.0);
        // A decided duel needs a source for its death, so at least one hit or death-zone kill must
        // have been counted.
        EXPECT_GT(d.MeleeHits + d.KnifeHits + d.PelletHits + d.DeathZoneKills, 0);
    }
}

TEST(HeadlessDuel, TheReportHoldsTheSummaryAndEveryDuel) {
    DuelRunOptions options;
    options.Seed = 3;
    options.Count = 2;
    options.ReportFile = (std::filesystem::temp_directory_path() / "duel-report-test.json").string();
    ASSERT_EQ(RunHeadlessDuels(options), 0);
    std::ifstream in(options.ReportFile);
    nlohmann::json report = nlohmann::json::parse(in);
    // Deleted before the checks, so a failed assertion leaves no report behind in the temporary
    // directory.
    std::remove(options.ReportFile.c_str());
    EXPECT_EQ(report["summary"]["duels"], 2);
    ASSERT_EQ(report["duels"].size(), 2u);
    // Seeds count up from options.Seed: 3 with a count of 2 gives duels 3 and 4, listed in that
    // order.
    EXPECT_EQ(report["duels"][0]["seed"], 3);
    EXPECT_EQ(report["duels"][1]["seed"], 4);
    EXPECT_TRUE(report["summary"].contains("histogram"));
    EXPECT_TRUE(report["timing"].contains("simulatedSecondsPerWallSecond"));
}

TEST(HeadlessDuel, BadOptionsAndMissingDataAreRefused) {
    DuelRunOptions options;
    options.Count = 0;
    EXPECT_EQ(RunHeadlessDuels(options), 2);
    options.Count = 1;
    options.Arena = "Arenas/NoSuchArena";
    engine::LogCapture log;
    EXPECT_EQ(RunHeadlessDuels(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "can't load the arena Arenas/NoSuchArena"));
    // The valid arena is put back so that the second failure can come only from the bot's path.
    options.Arena = "Arenas/TestArena";
    options.PlayerBot = "Arenas/NoSuchBot";
    EXPECT_EQ(RunHeadlessDuels(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Arenas/NoSuchBot"));
}
