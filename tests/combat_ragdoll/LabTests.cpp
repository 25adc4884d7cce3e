// The fighter lab itself: scenario files, the command-line entry and
// bit-identical replays.
#include "lab/FighterLab.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Binary mode keeps line ends as written, so comparing two results compares their bytes. A file
// that cannot be opened gives an empty string rather than an error, which is why the tests check a
// run's exit code before reading its files.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class LabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs in parallel out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("fighter-lab-test-" + std::to_string(getpid()) + "-" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The data root is set through a static call and outlives the fixture. Setting it here
        // gives the next test the source tree's data, whatever ContentDir this one named.
        engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
    }
    int Run(const std::string& scenario, uint64_t seed, const std::string& report) {
        ScenarioOptions options;
        options.Scenario = scenario;
        options.Seed = seed;
        // Only the report is named here; the frames land beside it under the same stem, so
        // "a.json" comes with "a.csv".
        options.ReportFile = (dir / report).string();
        return RunFighterScenario(options);
    }
    std::filesystem::path dir;
};

TEST_F(LabTest, TheSameSeedGivesTheSameReportAndFramesBitForBit) {
    ASSERT_EQ(Run("PushForward", 4, "a.json"), 0);
    ASSERT_EQ(Run("PushForward", 4, "b.json"), 0);
    ASSERT_EQ(Run("PushForward", 5, "c.json"), 0);
    EXPECT_EQ(Slurp(dir / "a.json"), Slurp(dir / "b.json"));
    EXPECT_EQ(Slurp(dir / "a.csv"), Slurp(dir / "b.csv"));
    EXPECT_NE(Slurp(dir / "a.csv"), Slurp(dir / "c.csv")); // the seed moves the fighter
    auto report = nlohmann::json::parse(Slurp(dir / "a.json"));
    EXPECT_EQ(report["scenario"], "PushForward");
    EXPECT_EQ(report["seed"], 4);
    // Twelve seconds of game time: 720 frames at 60 a second, but 600 physics steps at 50 a
    // second.
    EXPECT_EQ(report["frames"], 12 * 60);
    EXPECT_EQ(report["physicsSteps"], 12 * 50);
    std::string csv = Slurp(dir / "a.csv");
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // header's first columns.
    EXPECT_EQ(csv.rfind("frame,time,fallen,isFall,limp", 0), 0u);
    // One line for each of the 720 frames plus the header, 721 in all.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 12 * 60 + 1);
}

TEST_F(LabTest, ASlowScenarioRunsItsGameTimeWithShorterSteps) {
    auto scenario = FighterScenario::Load("WeakHitSlow");
    ASSERT_TRUE(scenario);
    EXPECT_FLOAT_EQ(scenario->TimeScale, 0.2f);
    EXPECT_FLOAT_EQ(scenario->Seconds, 6); // from WeakHit
    ASSERT_EQ(scenario->Hits.size(), 1u);
    ScenarioOptions options;
    options.Scenario = "WeakHitSlow";
    FighterLab lab(*scenario, options);
    ASSERT_TRUE(lab.Start());
    const FighterLabReport& r = lab.Run();
    EXPECT_NEAR(r.GameSeconds, 6, 0.01);
    // At a time scale of 0.2, 6 s of game time take 30 s of real time: 1800 frames and 1500
    // physics steps, each step covering 0.004 s of the game instead of 0.02 s.
    EXPECT_NEAR(r.Frames, 6 * 60 * 5, 1);
    EXPECT_NEAR(r.PhysicsSteps, 6 * 50 * 5, 1); // 50 steps a second of real time
}

TEST_F(LabTest, MissingOrBrokenScenariosAreRefusedWithTheFileAndField) {
    engine::LogCapture log;
    // No scenario name at all is a usage error with its own exit code, 2; a scenario that cannot
    // be loaded gives 1.
    EXPECT_EQ(RunFighterScenario({}), 2);
    EXPECT_EQ(Run("NoSuchScenario", 1, "x.json"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScenario.json"));
    EXPECT_FALSE(std::filesystem::exists(dir / "x.json"));

    std::filesystem::create_directories(dir / "data" / "Scenarios");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before the run reads it.
    std::ofstream(dir / "data" / "Scenarios" / "Broken.json") << R"({"Seconds": "long", "Steer": []})";
    // Without this the first refusal's messages would still be in the capture for the checks
    // below.
    log.Clear();
    ScenarioOptions options;
    options.Scenario = "Broken";
    options.ContentDir = (dir / "data").string();
    EXPECT_EQ(RunFighterScenario(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Broken.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Seconds"));
}

TEST_F(LabTest, AFighterFileReplacesTheScenariosFighter) {
    engine::LogCapture log;
    ScenarioOptions options;
    options.Scenario = "WeakHit";
    // The scenario itself is a good one, so the refusal can only come from the fighter file named
    // here.
    options.FighterFile = (dir / "missing.json").string();
    options.ReportFile = (dir / "r.json").string();
    EXPECT_EQ(RunFighterScenario(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "missing.json"));
}

TEST_F(LabTest, TheDriftCountsTheWayOverTheFloorWhicheverWayTheFighterFaces) {
    // Facing along x, as in the duel levels: a walk along x is drift too.
    auto scenario = FighterScenario::Load("PushForwardFacingX");
    ASSERT_TRUE(scenario);
    FighterLab lab(*scenario, ScenarioOptions{});
    ASSERT_TRUE(lab.Start());
    const FighterLabReport& r = lab.Run();
    EXPECT_GT(r.Drift, 5);
    // The drift and the distance along the facing nearly agree only if the whole way over the
    // floor, here along x, is counted.
    EXPECT_NEAR(r.Drift, std::abs(r.DistanceAlongFacing), 0.1);
    // A negative time means that no fall was recorded.
    EXPECT_LT(r.FirstFallenAt, 0);
}

TEST_F(LabTest, AFighterWithoutPartsOrAPushOnAMissingPartIsRefusedWithTheField) {
    engine::LogCapture log;
    auto fighter = nlohmann::json::parse(Slurp(TEST_SOURCE_DIR "/data/Resources/Fighters/PlayerFighter.json"));
    // Only the controller's part list is emptied; the rest of the fighter stays valid, so the
    // error must name that field.
    for (auto& c : fighter["components"])
        if (c["type"] == "CharacterRagdollController") c["fields"]["_jointParts"] = nlohmann::json::array();
    std::ofstream(dir / "NoParts.json") << fighter.dump();
    ScenarioOptions options;
    options.Scenario = "Idle";
    options.FighterFile = (dir / "NoParts.json").string();
    options.ReportFile = (dir / "r.json").string();
    EXPECT_EQ(RunFighterScenario(options), 1); // used to crash
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_jointParts"));

    log.Clear();
    auto scenario = FighterScenario::Load("PushStanding");
    ASSERT_TRUE(scenario);
    // The scenario is changed after loading, so it is Start, with the fighter's parts at hand,
    // that has to refuse the name.
    scenario->Pushes[0].Part = "Tail";
    FighterLab lab(*scenario, ScenarioOptions{});
    EXPECT_FALSE(lab.Start());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Pushes[0].Part"));
}

} // namespace
