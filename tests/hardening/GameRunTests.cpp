// The game run as a script runs it: broken designer data and bad options
// end the run with a message and a non-zero exit code, never a hang; a
// content folder brings its own guid map.
#include "lab/FighterScenario.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Runs the game binary as a child process through the shell and judges it by its exit code and its
// captured output. Each GameRunTest has a temporary folder of its own; tests that need changed
// designer data copy it there, edit the JSON and point the game at the copy, so the source data
// stays untouched. Run quotes the arguments into one command, sets a time limit and reduces the
// wait status to one number. The scenario-name test starts no process and calls the lookup
// directly.
struct GameRun {
    int code = -1;
    std::string output;
};

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'. An empty string
// becomes '', which still reaches the game as an argument; the empty-option test depends on that.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The last argument turns parse exceptions off: a missing or malformed file gives a discarded
// value instead of a throw.
nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

// The temporary stream closes at the end of the statement, so the file is complete before a game
// run reads it.
void WriteJson(const fs::path& file, const nlohmann::json& doc) { std::ofstream(file) << doc.dump(2); }
} // namespace

class GameRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run side by side in separate processes
        // out of each other's folders.
        _dir = fs::temp_directory_path() /
               ("ragdoll-run-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }
    void TearDown() override { fs::remove_all(_dir); }

    /// Runs the game with `args`; a run that outlives `seconds` is killed (and reads as a hang).
    GameRun Run(const std::vector<std::string>& args, int seconds = 120) {
        std::string command = "timeout -s KILL " + std::to_string(seconds) + " " + Quote(GAME_BINARY);
        for (const std::string& a : args) command += " " + Quote(a);
        const fs::path out = _dir / "output.txt";
        // The order of the redirections matters: errors are sent to wherever output already goes,
        // so both land in one file. The next Run overwrites it.
        command += " >" + Quote(out.string()) + " 2>&1";
        int status = std::system(command.c_str());
        GameRun run;
        // A run stopped by the time limit reads as 137, which is 128 + 9 for SIGKILL, so it cannot
        // pass for the codes 0, 1 or 2 that the tests expect.
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        run.output = text.str();
        return run;
    }
    /// A copy of the game's designer data to spoil.
    fs::path CopyOfData() {
        fs::path content = _dir / "content";
        // The copy has no overwrite option and throws if a file is already there, so an earlier
        // content folder must be removed before a second call.
        fs::copy(TEST_SOURCE_DIR "/data", content, fs::copy_options::recursive);
        return content;
    }
    std::vector<std::string> Autoplay(const fs::path& content) {
        return {"--headless", "--autoplay", "--levels", "1", "--seed", "1", "--data-dir", (_dir / "save").string(),
                "--content-dir", content.string()};
    }
    fs::path _dir;
};

TEST_F(GameRunTest, FatalDataErrorsEndTheRunWithAnErrorAndExitCode1) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; all they
        // get is the folder to edit.
        void (*spoil)(const fs::path& content);
        const char* message;
    };
    // The messages are fragments searched for in the output. The last two include the place of the
    // bad data, so an error that names another field fails the case.
    const Case cases[] = {
        {"no main scene", [](const fs::path& c) { fs::remove(c / "Scenes" / "Main.json"); }, "The main scene could not be loaded"},
        {"an empty catalogue",
         [](const fs::path& c) {
             fs::path file = c / "Resources" / "Settings" / "LevelCatalogue.json";
             nlohmann::json doc = ReadJson(file);
             doc["fields"]["_tutorialLocationInfos"] = nlohmann::json::array();
             doc["fields"]["_locationInfos"] = nlohmann::json::array();
             WriteJson(file, doc);
         },
         "Settings/LevelCatalogue.json): the catalogue has no main location"},
        {"an unknown level guid",
         [](const fs::path& c) {
             fs::path file = c / "Resources" / "Settings" / "LevelCatalogue.json";
             nlohmann::json doc = ReadJson(file);
             doc["fields"]["_tutorialLocationInfos"][0]["LevelInfos"][0]["LevelTemplateAsset"]["AssetGuid"] =
                 "00000000000000000000000000000000";
             WriteJson(file, doc);
         },
         "_tutorialLocationInfos[0].LevelInfos[0].LevelTemplateAsset.AssetGuid): the guid is not in the guid map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh copy; otherwise the damage of the previous case would
        // still be there and could end the run first.
        fs::remove_all(_dir / "content");
        fs::path content = CopyOfData();
        c.spoil(content);
        GameRun run = Run(Autoplay(content));
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
    GameRun missing = Run(Autoplay(_dir / "no-such-folder"));
    EXPECT_EQ(missing.code, 1) << missing.output;
    EXPECT_NE(missing.output.find("no-such-folder: no such folder"), std::string::npos) << missing.output;
}

TEST_F(GameRunTest, AnEmptyOptionValueIsRefusedWithExitCode2) {
    for (const char* option : {"--data-dir", "--content-dir", "--report", "--screenshot", "--shots", "--scenario", "--frames",
                               "--seed", "--levels", "--duels", "--size"}) {
        SCOPED_TRACE(option);
        // The valid "--frames 1" comes first, so a game that let an empty value through would be
        // asked to stop after a frame rather than run on to the 30 s limit.
        GameRun run = Run({"--headless", "--frames", "1", option, ""}, 30);
        EXPECT_EQ(run.code, 2) << run.output;
        EXPECT_NE(run.output.find(std::string(option) + " needs a value"), std::string::npos) << run.output;
    }
}

// The copy's levels are known by guids that only its own guids.json names.
TEST_F(GameRunTest, AContentFolderResolvesItsLinksThroughItsOwnGuidMap) {
    fs::path content = CopyOfData();
    nlohmann::json guids = ReadJson(content / "guids.json");
    fs::path catalogueFile = content / "Resources" / "Settings" / "LevelCatalogue.json";
    nlohmann::json catalogue = ReadJson(catalogueFile);
    int changed = 0;
    for (const char* list : {"_tutorialLocationInfos", "_locationInfos"})
        for (auto& location : catalogue["fields"][list])
            for (auto& level : location["LevelInfos"]) {
                // Both guid and value are references into the JSON documents, so the assignments
                // below change the catalogue and the map together.
                std::string& guid = level["LevelTemplateAsset"]["AssetGuid"].get_ref<std::string&>();
                for (auto& [path, value] : guids.items())
                    if (value == guid) {
                        // Eight characters of prefix, 24 zero-padded digits and the terminator
                        // make 33. The first level gets feedc0de followed by 23 zeros and a 1.
                        char fresh[33];
                        std::snprintf(fresh, sizeof fresh, "feedc0de%024d", ++changed);
                        value = fresh;
                        guid = fresh;
                        break;
                    }
            }
    // With nothing renamed the run would succeed without proving whose map was used.
    ASSERT_GT(changed, 0);
    WriteJson(content / "guids.json", guids);
    WriteJson(catalogueFile, catalogue);
    fs::path report = _dir / "report.json";
    GameRun run = Run({"--headless", "--frames", "120", "--seed", "1", "--data-dir", (_dir / "save").string(), "--content-dir",
                       content.string(), "--report", report.string()});
    ASSERT_EQ(run.code, 0) << run.output;
    nlohmann::json r = ReadJson(report);
    // No autoplay is asked for here, so the run should still be in the menu after its 120 frames.
    EXPECT_EQ(r["game"]["gameState"], "Menu") << run.output;
    EXPECT_EQ(run.output.find("Can't create the level"), std::string::npos) << run.output;
}

TEST(ScenarioNamesTest, NamesMatchWithoutRegardToCaseAndAnUnknownOneListsThem) {
    engine::Resources::SetDataRoot(TEST_SOURCE_DIR "/data");
    EXPECT_EQ(FighterScenario::FindName("idle"), "Idle");
    EXPECT_EQ(FighterScenario::FindName("PUSHFORWARDslow"), "PushForwardSlow");
    EXPECT_EQ(FighterScenario::FindName("Idle"), "Idle");
    // A relative path is not a scenario name, so it has to give an empty string even though it
    // points at a scene file.
    EXPECT_EQ(FighterScenario::FindName("../Scenes/Main"), "");
    // The capture has to exist before the failing Load, or the error would not be in it.
    engine::LogCapture log;
    EXPECT_FALSE(FighterScenario::Load("idel").has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No scenario named \"idel\""));
    // The names must appear side by side in this order, so the check covers the order of the list
    // and its separator too.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Death, DeathSlow, DoubleHit"));
    EXPECT_TRUE(FighterScenario::Load("idle").has_value());
}
