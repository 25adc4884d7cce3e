// Replays through the game itself: recorded runs played back with every
// state hash equal, and the refusals of another content folder or build.
#include "../render/TestDisplay.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string kGame = std::string(TEST_BINARY_DIR) + "/app/ragdoll";

/// A fresh folder for one test's files, removed after.
struct Scratch {
    fs::path dir;
    explicit Scratch(const std::string& name) {
        dir = fs::temp_directory_path() / ("replay-test-" + name + "-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string operator/(const std::string& name) const { return (dir / name).string(); }
};

/// Runs a shell command; its exit code, with its standard error in `err`.
int Shell(const std::string& command, const Scratch& s, std::string* err = nullptr) {
    std::string log = s / "stderr.txt";
    int status = std::system((command + " 2>" + log).c_str());
    if (err) {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        *err = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, false);
}

int HashLines(const std::string& replay) {
    std::ifstream in(replay);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) n += line.find("\"hash\"") != std::string::npos;
    return n;
}

/// Replays `replay` headless and checks every recorded hash against the recording's report.
void ExpectReplayMatches(const Scratch& s, const std::string& replay, const std::string& recordedReport) {
    std::string err;
    ASSERT_EQ(Shell(kGame + " --headless --replay " + replay + " --report " + (s / "replayed.json"), s, &err), 0) << err;
    nlohmann::json recorded = ReadJson(recordedReport), replayed = ReadJson(s / "replayed.json");
    ASSERT_FALSE(replayed.is_discarded());
    EXPECT_TRUE(replayed["replay"]["differsAtFrame"].is_null()) << replayed["replay"].dump();
    // Every 60-frame hash and the end's.
    EXPECT_EQ(replayed["replay"]["hashesMatched"], HashLines(replay));
    EXPECT_GE(HashLines(replay), 1);
    EXPECT_EQ(replayed["stateHashes"], recorded["stateHashes"]);
    EXPECT_EQ(replayed["frames"], recorded["frames"]);
}

} // namespace

TEST(Replay, ThreeAutoplayLevelsReplayHeadlessWithEveryHashEqual) {
    Scratch s("autoplay");
    std::string err;
    ASSERT_EQ(Shell(kGame + " --headless --offline --autoplay --levels 3 --frames 20000 --seed 5 --data-dir " + (s / "save") + " --record " +
                      (s / "run.replay") + " --report " + (s / "recorded.json"),
                  s, &err),
              0)
        << err;
    nlohmann::json recorded = ReadJson(s / "recorded.json");
    ASSERT_EQ(recorded["duel"]["levelsPlayed"], 3);
    ExpectReplayMatches(s, s / "run.replay", s / "recorded.json");
    // The replay played the same levels to the same ends.
    EXPECT_EQ(ReadJson(s / "replayed.json")["duel"]["levels"], recorded["duel"]["levels"]);
}

TEST(Replay, AnotherContentFolderOrBuildIsRefused) {
    Scratch s("refused");
    fs::copy(std::string(TEST_SOURCE_DIR) + "/data", s.dir / "content", fs::copy_options::recursive);
    std::string err;
    ASSERT_EQ(Shell(kGame + " --headless --offline --frames 120 --seed 3 --content-dir " + (s / "content") + " --data-dir " + (s / "save") +
                      " --record " + (s / "run.replay"),
                  s, &err),
              0)
        << err;
    ASSERT_EQ(Shell(kGame + " --headless --content-dir " + (s / "content") + " --replay " + (s / "run.replay"), s, &err), 0) << err;

    // One byte of one file changed (a space of the layer table's indentation becomes a tab).
    std::string layers = s / "content/Layers.json";
    std::string text;
    {
        std::ifstream in(layers, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    size_t space = text.find(' ');
    ASSERT_NE(space, std::string::npos);
    text[space] = '\t';
    std::ofstream(layers, std::ios::binary) << text;
    EXPECT_EQ(Shell(kGame + " --headless --content-dir " + (s / "content") + " --replay " + (s / "run.replay"), s, &err), 2);
    EXPECT_NE(err.find("recorded with another content folder"), std::string::npos) << err;

    // The same content, but the header names another build.
    std::ifstream in(s / "run.replay");
    std::string header, rest, line;
    std::getline(in, header);
    while (std::getline(in, line)) rest += line + "\n";
    nlohmann::json h = nlohmann::json::parse(header);
    h["build"] = "0000000000000000";
    std::ofstream(s / "other-build.replay") << h.dump() << "\n" << rest;
    EXPECT_EQ(Shell(kGame + " --headless --replay " + (s / "other-build.replay"), s, &err), 2);
    EXPECT_NE(err.find("recorded with another build"), std::string::npos) << err;
}

TEST(Replay, AWindowedPlayWithPointerInputReplaysHeadlessWithEveryHashEqual) {
    if (testing_support::EnsureDisplay() != engine::WindowMode::Windowed) GTEST_SKIP() << "no X display";
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xdotool";
    Scratch s("window");
    // The real window at real speed; the X pointer presses PLAY, then presses
    // and slides on the touch area; the game is stopped as a person closing it would.
    std::string script =
        kGame + " --offline --record " + (s / "run.replay") + " --seed 9 --data-dir " + (s / "save") + " --report " + (s / "recorded.json") +
        " & game=$!; "
        "w=$(xdotool search --sync --onlyvisible --pid $game | head -1); sleep 2; "
        "xdotool mousemove --window $w 640 605 mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 1.5; "
        "xdotool mousemove --window $w 500 400 mousedown 1; "
        "for x in 540 580 620 660 700; do xdotool mousemove --window $w $x 400; sleep 0.1; done; sleep 1.5; "
        "xdotool mouseup 1; sleep 0.5; xdotool mousemove --window $w 700 380 mousedown 1 mousemove --window $w 600 380; "
        "sleep 1; xdotool mouseup 1; sleep 0.5; kill -TERM $game; wait $game";
    std::string err;
    ASSERT_EQ(Shell("timeout 120 bash -c '" + script + "'", s, &err), 0) << err;
    std::ifstream in(s / "run.replay");
    std::string all((std::istreambuf_iterator<char>(in)), {});
    ASSERT_NE(all.find("\"MouseButton\""), std::string::npos) << "no pointer input was recorded";
    ExpectReplayMatches(s, s / "run.replay", s / "recorded.json");
}
