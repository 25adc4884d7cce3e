// The report tool reads the file the game writes: a few scripted levels and
// adverts go through the manager, then tools/analytics_report.py sums them.
#include "AnalyticsTestSupport.h"

#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>

namespace {
// The status is -1 when the pipe could not be opened, otherwise the raw value from pclose, so the
// tests only compare it with zero. The text holds standard output and standard error together.
struct ToolRun {
    int status;
    std::string out;
};

ToolRun RunTool(const std::string& arguments) {
    std::string command = "python3 " TEST_SOURCE_DIR "/tools/analytics_report.py " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // pclose waits for the tool to end. The loop has read the output to its end first, so the tool
    // cannot block on a full pipe.
    run.status = pclose(pipe);
    return run;
}

CurrentLevelAnalyticsInfo LevelInfo(int number, const std::string& name) {
    CurrentLevelAnalyticsInfo info;
    info.LevelNumber = number;
    info.LevelName = name;
    info.LevelDiff = info.LevelGameMode = "default";
    info.LevelType = "default";
    return info;
}
} // namespace

class AnalyticsReportTest : public AnalyticsFixture {
protected:
    void PlayLevel(const CurrentLevelAnalyticsInfo& info, float time, bool win) {
        AnalyticsManager* m = AnalyticsManager::Instance();
        m->SendEvent(AnalyticsKeys::Levels::LevelStart, AnalyticsEvents::LevelStartParameters(info));
        m->SendEvent(AnalyticsKeys::Levels::LevelFinish, AnalyticsEvents::LevelFinishParameters(info, 1, time, win));
    }
    // Sends an advert's events as far as it gets: one when nothing was loaded, three otherwise.
    // The first goes out in both cases, which is how the report can count requests that were not
    // met.
    void Advert(const char* type, const char* placement, bool loaded, bool watched) {
        AnalyticsManager* m = AnalyticsManager::Instance();
        m->SendEvent(AnalyticsKeys::Ads::VideoAdsAvailable, AnalyticsEvents::VideoAdsAvailableParameters(type, placement, loaded, true));
        if (!loaded) return;
        m->SendEvent(AnalyticsKeys::Ads::VideoAdsStarted, AnalyticsEvents::VideoAdsStartedParameters(type, placement, true));
        m->SendEvent(AnalyticsKeys::Ads::VideoAdsWatch,
                     AnalyticsEvents::VideoAdsWatchParameters(type, placement, watched, true, LevelInfo(1, "citylevel1")));
    }
};

// The game writes 19 lines: four played levels give 8, the lone start of level 3 gives 1, and the
// adverts give 3 + 1 + 3 + 3 = 10. The cut-off line is therefore number 20.
TEST_F(AnalyticsReportTest, ReportsWinRateAndMeanTimePerLevelAndTheAdvertFunnel) {
    PlayLevel(LevelInfo(1, "citylevel1"), 10, true);
    PlayLevel(LevelInfo(2, "citylevel2"), 20, false);
    PlayLevel(LevelInfo(2, "citylevel2"), 40, false);
    PlayLevel(LevelInfo(2, "citylevel2"), 30, true);
    AnalyticsManager::Instance()->SendEvent(AnalyticsKeys::Levels::LevelStart,
                                            AnalyticsEvents::LevelStartParameters(LevelInfo(3, "citylevel3")));
    Advert("Interstitial", "finish_win_screen", true, true);
    Advert("Interstitial", "finish_lose_screen", false, false);
    Advert("Rewarded", "skin_shop", true, false);
    Advert("Rewarded", "skin_shop", true, true);
    engine.reset(); // the game quits
    { std::ofstream(EventsFile(), std::ios::app) << "{\"time\":\"2024-05-01T12:0"; } // killed mid-line

    ToolRun run = RunTool("--json " + EventsFile().string());
    ASSERT_EQ(run.status, 0) << run.out;
    // The notice about the skipped line is mixed into the output ahead of the JSON, so the text is
    // cut at the first brace: the part before is searched for the notice, the rest is parsed.
    size_t start = run.out.find('{');
    ASSERT_NE(start, std::string::npos) << run.out;
    EXPECT_NE(run.out.substr(0, start).find(":20: skipped"), std::string::npos) << run.out;
    nlohmann::json report = nlohmann::json::parse(run.out.substr(start));

    EXPECT_EQ(report["skipped_lines"], 1);
    EXPECT_EQ(report["runs"], 1);
    const auto& levels = report["levels"];
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0]["level_name"], "citylevel1");
    EXPECT_EQ(levels[0]["win_rate"], 1.0);
    EXPECT_EQ(levels[0]["mean_time"], 10.0);
    // Level 2 was played for 20 and 40, both lost, and for 30, won: 1 win in 3, and a mean of (20
    // + 40 + 30) / 3 = 30.
    EXPECT_EQ(levels[1]["level_number"], 2);
    EXPECT_EQ(levels[1]["started"], 3);
    EXPECT_EQ(levels[1]["won"], 1);
    EXPECT_EQ(levels[1]["lost"], 2);
    // A third has no exact binary form, hence the tolerance.
    EXPECT_NEAR(levels[1]["win_rate"].get<double>(), 1.0 / 3, 1e-9);
    EXPECT_EQ(levels[1]["mean_time"], 30.0);
    EXPECT_EQ(levels[2]["started"], 1);
    EXPECT_TRUE(levels[2]["win_rate"].is_null()) << "not finished yet";

    const auto& interstitial = report["ads"]["Interstitial"];
    EXPECT_EQ(interstitial["requested"], 2);
    EXPECT_EQ(interstitial["available"], 1);
    EXPECT_EQ(interstitial["not_available"], 1);
    EXPECT_EQ(interstitial["started"], 1);
    EXPECT_EQ(interstitial["watched"], 1);
    // Both rewarded adverts loaded and started but only one was watched, so the completion rate is
    // 1 / 2 = 0.5.
    const auto& rewarded = report["ads"]["Rewarded"];
    EXPECT_EQ(rewarded["requested"], 2);
    EXPECT_EQ(rewarded["started"], 2);
    EXPECT_EQ(rewarded["watched"], 1);
    EXPECT_EQ(rewarded["canceled"], 1);
    EXPECT_EQ(rewarded["completion_rate"], 0.5);
    // finish_win_screen, finish_lose_screen and skin_shop; the lose screen counts although its
    // advert never started.
    ASSERT_EQ(report["ads_by_placement"].size(), 3u);

    ToolRun text = RunTool(EventsFile().string());
    ASSERT_EQ(text.status, 0) << text.out;
    EXPECT_NE(text.out.find("citylevel2"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("33%"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("30.0 s"), std::string::npos) << text.out;
}

TEST_F(AnalyticsReportTest, TheDataFolderAndRunFilterFindTheEvents) {
    PlayLevel(LevelInfo(1, "citylevel1"), 10, true);
    engine.reset();
    StartEngine();
    PlayLevel(LevelInfo(1, "citylevel1"), 20, false);
    engine.reset();
    // The first line belongs to the first run, the won one. Filtering by its id leaves 2 of the 4
    // events and a win rate of 1.0; over both runs it would be 0.5.
    std::ifstream in(EventsFile());
    std::string first;
    std::getline(in, first);
    const std::string run = nlohmann::json::parse(first)["run"].get<std::string>();

    // No line is broken here, so the whole output parses as JSON. The tool is given the save
    // folder and finds the events file below it.
    ToolRun all = RunTool("--json --data-dir " + saveDir.string());
    ASSERT_EQ(all.status, 0) << all.out;
    EXPECT_EQ(nlohmann::json::parse(all.out)["runs"], 2);
    ToolRun one = RunTool("--json --data-dir " + saveDir.string() + " --run " + run);
    ASSERT_EQ(one.status, 0) << one.out;
    nlohmann::json report = nlohmann::json::parse(one.out);
    EXPECT_EQ(report["events"], 2);
    EXPECT_EQ(report["levels"][0]["win_rate"], 1.0);

    ToolRun missing = RunTool("--data-dir " + (saveDir / "nowhere").string());
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.out.find("no such events file"), std::string::npos) << missing.out;
}
