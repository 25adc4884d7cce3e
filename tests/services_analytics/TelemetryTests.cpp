// The SDK stand-in's events file as the game writes it: one JSON line per
// event, when it is written, what it never holds, and what survives a file
// that cannot be written.
#include "AnalyticsTestSupport.h"

#include "services/analytics/AnalyticsEvents.h"
#include "services/analytics/AnalyticsKeys.h"
#include "services/analytics/AttributionAnalytics.h"

#include "engine/log/Log.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/JsonlAnalyticsSdk.h"
#include "engine/platform/OfflineAttributionSdk.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

using engine::AnalyticsParameters;
using nlohmann::ordered_json;

namespace {
// The values differ where they can, so a swapped field shows up in a comparison: number 3, count
// 4, loop 1. The level number also appears literally in the log text expected below.
CurrentLevelAnalyticsInfo CityLevel() {
    CurrentLevelAnalyticsInfo info;
    info.LevelNumber = 3;
    info.LevelName = "citylevel1";
    info.LevelCount = 4;
    info.LevelDiff = "default";
    info.LevelLoop = 1;
    info.LevelType = "default";
    info.LevelGameMode = "default";
    return info;
}

// Reads the bytes unchanged. A file that is missing or cannot be opened gives an empty string and
// no error, which the machine id lookup below relies on.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
} // namespace

// Adds nothing to the shared fixture but a suite name. The tests send events through the manager
// or straight to the SDK, where they wait in a buffer, and then read the written file back as
// lines. A test that looks at the file therefore first has to cause a write.
class TelemetryTest : public AnalyticsFixture {};

TEST_F(TelemetryTest, WithoutDesignerDataTheManagerReportsToTheSdkThenTheLog) {
    engine::LogCapture log;
    AnalyticsManager* manager = AnalyticsManager::Instance();
    // An ASSERT, because the next lines index entries 0 and 1 and must not run on a shorter list.
    ASSERT_EQ(manager->CurrentImplementations().size(), 2u);
    EXPECT_EQ(manager->CurrentImplementations()[0]->Type(), AnalyticsType::Telemetry);
    EXPECT_EQ(manager->CurrentImplementations()[1]->Type(), AnalyticsType::Editor);
    EXPECT_TRUE(manager->ShouldIncludeEditor());

    manager->SendEvent(AnalyticsKeys::Levels::LevelStart, AnalyticsEvents::LevelStartParameters(CityLevel()));
    // A single event does not fill the buffer, so without this call the file would still have no
    // line to count.
    manager->ForceSendAllEvents();
    // The two literals join into one string, so level_number has to follow the event name directly
    // in the same log message.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Send event <color=green>level_start</color>\n"
                                                     "<color=blue>level_number : 3</color>\n"));
    // Two implementations received the event, yet only one line is expected: the editor one must
    // not write to the events file as well.
    EXPECT_EQ(EventLines().size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(TelemetryTest, EachEventIsOneLineWithUtcTimeSequenceRunNameAndOrderedNativeParameters) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    manager->SendEvent(AnalyticsKeys::Levels::LevelStart, AnalyticsEvents::LevelStartParameters(CityLevel()));
    // 12600 ms puts the second event at 12:00:12.6, and two more seconds put the third at
    // 12:00:14.6. Time is taken when the event is sent, not when the buffer is written, otherwise
    // all three lines would carry the last time.
    engine::SystemClock::Advance(engine::TimeSpan::FromMilliseconds(12600));
    manager->SendEvent(AnalyticsKeys::Levels::LevelFinish,
                       AnalyticsEvents::LevelFinishParameters(CityLevel(), 1.0f, 13.0f, true));
    engine::SystemClock::Advance(engine::TimeSpan::FromSeconds(2));
    manager->SendEvent(AnalyticsKeys::RateUs::RateUsEvent); // no parameters
    manager->ForceSendAllEvents();

    std::vector<std::string> lines = EventLines();
    ASSERT_EQ(lines.size(), 3u);
    // ordered_json keeps the keys in the order of the file. The default json type sorts them,
    // which would make the order checks below meaningless.
    std::vector<ordered_json> events;
    for (const auto& line : lines) events.push_back(ordered_json::parse(line));

    const std::vector<std::string> times = {"2024-05-01T12:00:00Z", "2024-05-01T12:00:12.6Z", "2024-05-01T12:00:14.6Z"};
    const std::vector<std::string> names = {"level_start", "level_finish", "rate_us"};
    // The first event's id serves as the reference: its form is checked once, 16 lowercase
    // hexadecimal digits, and each line is then compared with it.
    const std::string run = events[0]["run"].get<std::string>();
    EXPECT_TRUE(std::regex_match(run, std::regex("[0-9a-f]{16}"))) << run;
    for (size_t i = 0; i < events.size(); ++i) {
        std::vector<std::string> fields;
        for (auto it = events[i].begin(); it != events[i].end(); ++it) fields.push_back(it.key());
        EXPECT_EQ(fields, (std::vector<std::string>{"time", "seq", "run", "event", "params"}));
        EXPECT_EQ(events[i]["time"], times[i]);
        // Numbering starts at 1, so index 0 carries seq 1 and index 2 carries seq 3.
        EXPECT_EQ(events[i]["seq"], static_cast<int>(i) + 1);
        EXPECT_EQ(events[i]["run"], run);
        EXPECT_EQ(events[i]["event"], names[i]);
    }

    const ordered_json& finish = events[1]["params"];
    std::vector<std::string> keys;
    for (auto it = finish.begin(); it != finish.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_count", "level_diff", "level_loop",
                                              "level_random", "level_type", "game_mode", "progress", "time", "result"}));
    EXPECT_TRUE(finish["level_number"].is_number_integer());
    EXPECT_TRUE(finish["level_random"].is_boolean());
    EXPECT_TRUE(finish["level_name"].is_string());
    // Progress is text while time is a number: the argument 1.0f arrives as the string "100", and
    // 13.0f stays the float 13.0.
    EXPECT_TRUE(finish["progress"].is_string());
    EXPECT_TRUE(finish["time"].is_number_float());
    EXPECT_EQ(finish["progress"], "100");
    EXPECT_EQ(finish["time"], 13.0);
    EXPECT_EQ(finish["result"], "win");
    // An event sent without parameters still has the field, as an empty object and not as null, so
    // a reader of the file can treat every line alike.
    EXPECT_TRUE(events[2]["params"].is_object() && events[2]["params"].empty());
    // Floats keep their short form: 13.0, not 13.000000000001 or 1.3e1.
    EXPECT_NE(lines[1].find("\"time\":13.0,"), std::string::npos) << lines[1];
}

TEST_F(TelemetryTest, TheBufferIsWrittenAtForceSendFocusLossPauseAndExitButNotAtFocusGain) {
    // act runs once one event has been buffered; lines is how many lines the file must hold right
    // after it.
    struct Case {
        const char* trigger;
        std::function<void()> act;
        size_t lines;
    };
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0},
        {"focus gained", [&] { Runtime().Focus(true); }, 0},
        {"force send", [] { AnalyticsManager::Instance()->ForceSendAllEvents(); }, 1},
        {"focus lost", [&] { Runtime().Focus(false); }, 1},
        {"paused", [&] { Runtime().Pause(true); }, 1},
        {"exit", [&] { engine.reset(); }, 1},
    };
    std::set<std::string> runs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        StartEngine();
        // Has to come after StartEngine. The cases that write nothing leave an event in the
        // buffer, and it can reach the file when StartEngine ends that run; it would then be
        // counted for the next case.
        std::filesystem::remove(EventsFile());
        AnalyticsManager::Instance()->SendEvent("video_ads_started", AnalyticsEvents::VideoAdsStartedParameters("Banner", "game_screen", true));
        c.act();
        auto lines = EventLines();
        ASSERT_EQ(lines.size(), c.lines);
        if (!lines.empty()) runs.insert(ordered_json::parse(lines[0])["run"].get<std::string>());
    }
    // Four of the six cases write a line and so add an id. The set merges equal ids, so two runs
    // sharing one would give 3.
    EXPECT_EQ(runs.size(), 4u) << "every run has its own id";
}

TEST_F(TelemetryTest, AFullBufferIsWrittenWithoutBeingAsked) {
    engine::JsonlAnalyticsSdkSettings settings;
    // With room for three, "a" and "b" stay in memory and "c" triggers the write of all three,
    // leaving nothing pending.
    settings.bufferSize = 3;
    // The test keeps its own shared pointer, so it can still read PendingCount after handing the
    // SDK over as the backend.
    auto sdk = std::make_shared<engine::JsonlAnalyticsSdk>(settings);
    // Done before the manager is first asked for here, so that its events go to this small buffer.
    engine::AnalyticsSdk::SetBackend(sdk);
    AnalyticsManager* manager = AnalyticsManager::Instance();
    manager->SendEvent("a");
    manager->SendEvent("b");
    EXPECT_EQ(EventLines().size(), 0u);
    manager->SendEvent("c");
    EXPECT_EQ(EventLines().size(), 3u);
    EXPECT_EQ(sdk->PendingCount(), 0);
}

TEST_F(TelemetryTest, EventsStillBufferedWhenARunEndsAreWritten) {
    // No manager to push them at the quit: the SDK itself must not lose them.
    engine::AnalyticsSdk::Get().ReportEvent("level_start", AnalyticsParameters{{"level_number", 1}});
    EXPECT_EQ(EventLines().size(), 0u);
    engine.reset();
    EXPECT_EQ(EventLines().size(), 1u);
}

TEST_F(TelemetryTest, LinesHoldNoDeveloperKeyNoDeviceIdentifierAndNoConversionData) {
    // A text that occurs nowhere else in the test's events, so finding it in the file can only
    // mean that conversion data got there.
    const std::string conversionMarker = "campaign_spring_secret";
    // The event is static and outlives the test, so the token is kept in order to remove the
    // listener at the end.
    auto token = AttributionAnalytics::OnConversionDataFetch.AddListener([](const engine::AttributionDictionary&) {});
    AnalyticsManager* manager = AnalyticsManager::Instance();
    AttributionAnalytics* attribution = AttributionAnalytics::Instance();
    attribution->InitializeSdk();
    ASSERT_TRUE(attribution->data);
    // Copied into a string of its own, because the comparison happens after the engine has been
    // shut down.
    const std::string key = attribution->data->attributionDevKey;
    // An empty key would spoil the search below: find returns 0 for an empty word, whatever the
    // text holds.
    ASSERT_FALSE(key.empty());
    engine::AttributionSdk::Offline()->ScriptConversionDataSuccess(
        R"({"af_status":"Non-organic","campaign":")" + conversionMarker + R"(","install_time":"2024-05-01"})");
    engine::AttributionSdk::Offline()->ScriptDeepLink(engine::DeepLinkStatus::Found, "reward_coins_500");
    manager->SendEvent(AnalyticsKeys::Levels::LevelStart, AnalyticsEvents::LevelStartParameters(CityLevel()));
    manager->SendEvent(AnalyticsKeys::Levels::LevelFinish, AnalyticsEvents::LevelFinishParameters(CityLevel(), 1, 20, false));
    // Ending the run writes out what is still buffered, so the search covers everything this run
    // reported.
    engine.reset();
    AttributionAnalytics::OnConversionDataFetch.RemoveListener(token);

    const std::string text = ReadFile(EventsFile());
    ASSERT_FALSE(text.empty());
    std::vector<std::string> forbidden = {key, conversionMarker, "Non-organic", "reward_coins_500"};
    // Unset variables are skipped, and so are values under three characters, which could turn up
    // by chance: a user called "al" would match inside "false".
    for (const char* variable : {"USER", "LOGNAME", "HOSTNAME"})
        if (const char* value = std::getenv(variable); value && std::string(value).size() >= 3) forbidden.push_back(value);
    std::string machineId = ReadFile("/etc/machine-id");
    // The file's trailing newline has to go. With it the id could not match in the middle of a
    // JSON line, and the check would pass even if the id were there.
    if (!machineId.empty() && machineId.back() == '\n') machineId.pop_back();
    // Where there is no machine id file the text is empty, and nothing is added to the list.
    if (machineId.size() >= 8) forbidden.push_back(machineId);
    for (const std::string& word : forbidden) EXPECT_EQ(text.find(word), std::string::npos) << word;

    for (const auto& line : EventLines()) {
        ordered_json event = ordered_json::parse(line);
        EXPECT_EQ(event.size(), 5u) << line; // time, seq, run, event, params: nothing more
    }
}

TEST_F(TelemetryTest, TextThatIsNotUtf8StillCostsNoEvent) {
    AnalyticsManager* manager = AnalyticsManager::Instance();
    // The bytes ff and fe never occur in valid UTF-8, and the JSON library's dump throws on such
    // text by default. The test asks only that the event is written and the field is still a
    // string, not what replaces the bytes.
    manager->SendEvent("rate_us", AnalyticsParameters{{"show_reason", std::string("bad \xff\xfe text")}});
    manager->ForceSendAllEvents();
    auto lines = EventLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(ordered_json::parse(lines[0])["params"]["show_reason"].is_string());
}

TEST_F(TelemetryTest, AnUnwritableFileIsLoggedOnceAndItsEventsAreKeptForTheNextSend) {
    // A plain file is put where the SDK wants its "analytics" folder, so the path to events.jsonl
    // cannot be created. This blocks the write without touching permissions, which would not stop
    // a root user.
    const std::filesystem::path folder = saveDir / "blocked";
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "analytics") << "a file where the folder should be"; }
    engine::JsonlAnalyticsSdkSettings settings;
    settings.directory = folder;
    engine::JsonlAnalyticsSdk sdk(settings);

    engine::LogCapture log;
    sdk.ReportEvent("level_start");
    sdk.SendEventsBuffer();
    sdk.ReportEvent("level_finish");
    sdk.SendEventsBuffer();
    // Both sends fail, but only the first is logged; a file that stays blocked must not fill the
    // log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, (folder / "analytics" / "events.jsonl").string()));
    // A failed send keeps its events: the first leaves one pending, the second leaves two.
    EXPECT_EQ(sdk.PendingCount(), 2);

    std::filesystem::remove(folder / "analytics");
    sdk.SendEventsBuffer();
    EXPECT_EQ(sdk.PendingCount(), 0);
    std::ifstream in(sdk.FilePath());
    std::vector<int> sequence;
    for (std::string line; std::getline(in, line);) sequence.push_back(ordered_json::parse(line)["seq"].get<int>());
    // Each event appears once, in its original order and with the number it was given when
    // reported, although the first one went through two failed sends.
    EXPECT_EQ(sequence, (std::vector<int>{1, 2}));
}

TEST_F(TelemetryTest, BeyondThePendingLimitTheOldestEventsGoWithOneWarning) {
    const std::filesystem::path folder = saveDir / "blocked";
    std::filesystem::create_directories(folder);
    { std::ofstream(folder / "analytics") << "not a folder"; }
    engine::JsonlAnalyticsSdkSettings settings;
    settings.directory = folder;
    // A buffer of 2 is below the limit of 3, so the SDK starts trying to write on its own while
    // the folder is still blocked, and the events pile up from there.
    settings.bufferSize = 2;
    settings.maxPendingEvents = 3;
    engine::JsonlAnalyticsSdk sdk(settings);
    engine::LogCapture log;
    for (int i = 0; i < 6; ++i) sdk.ReportEvent("e" + std::to_string(i));
    EXPECT_EQ(sdk.PendingCount(), 3);
    // Six events against a limit of three means three are dropped, but there is just one warning
    // so far. The text with the total is looked for only after the send below.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    std::filesystem::remove(folder / "analytics");
    sdk.SendEventsBuffer();
    std::ifstream in(sdk.FilePath());
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(ordered_json::parse(line)["event"].get<std::string>());
    // e0, e1 and e2 were dropped as the oldest. Keeping the newest means the file resumes with the
    // events closest to the recovery.
    EXPECT_EQ(names, (std::vector<std::string>{"e3", "e4", "e5"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "3 events were dropped unsent"));
}
