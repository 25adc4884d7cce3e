// The game executable: boots the engine and the window, loads the main
// scene and runs until the window closes (or for --frames N).
#include "lab/MomentShots.h"
#include "Options.h"

#include "lab/DuelRunner.h"
#include "lab/ContentWatcher.h"
#include "lab/ParallelDuels.h"
#include "lab/ReplayPlayer.h"
#include "lab/ReplayRecorder.h"
#include "lab/ReplayClock.h"
#include "lab/StateHash.h"
#include "lab/WindowFrameReport.h"
#include "lab/TuningOverlay.h"
#include "lab/FighterLab.h"
#include "core/states/GameStateManager.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "meta/chests/ChestRoomManager.h"
#include "lab/AutoplayDriver.h"
#include "lab/CameraFramingStatistics.h"
#include "lab/DuelRunStatistics.h"
#include "lab/DailyRunStatistics.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "media/assets/GuidMapper.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "services/deeplinks/DeepLinkHandler.h"
#include "services/marketing/MarketingBuilder.h"
#include "services/remote/RemoteManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/calendar/SystemClock.h"
#include "engine/app/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/platform/NetworkAccess.h"
#include "engine/window/WindowService.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {
// Real frames from the window's pacer; a fixed-length run steps 1/60 s of
// game time per frame without waiting, so it is the same on any machine.
class WindowFrameSource final : public engine::FrameSource {
public:
    WindowFrameSource(engine::WindowService& window, bool fixedSteps) : _window(window), _fixed(fixedSteps) {}
    bool BeginFrame(double& dt) override {
        dt = _fixed ? 1.0 / 60.0 : _window.WaitForNextFrame();
        return true;
    }

private:
    engine::WindowService& _window;
    bool _fixed;
};

nlohmann::json SkinsReport() {
    nlohmann::json s;
    auto* skins = ExampleSkinResourceHandler::Instance();
    s["owned"] = skins->PurchasedSkins();
    s["used"] = skins->UsedSkin();
    s["progressSkin"] = skins->LastProgressRewardId();
    if (AutoplayDriver::HasInstance()) {
        s["shopperBought"] = AutoplayDriver::Instance()->Shopper().BoughtIds();
        s["shopperCoinsSpent"] = AutoplayDriver::Instance()->Shopper().CoinsSpent();
    }
    return s;
}

nlohmann::json GameReport() {
    nlohmann::json g;
    g["gameState"] = GameStateManager::HasInstance() ? ToString(GameStateManager::Instance()->GetGameState()) : "None";
    g["screen"] = ScreensManager::HasInstance() ? ScreensManager::Instance()->CurrentScreenName() : "";
    if (CommonLevelsManager::HasInstance()) {
        CommonLevelsManager* levels = CommonLevelsManager::Instance();
        g["levelsStarted"] = levels->LevelsStarted();
        g["levelsWon"] = levels->LevelsWon();
        g["levelsLost"] = levels->LevelsLost();
    }
    return g;
}
/// Where a --dev run records by default: <save folder>/Replays/<start time>-seed<seed>.replay.
std::string DevReplayFile(uint64_t seed) {
    std::filesystem::path folder = std::filesystem::path(engine::Application::PersistentDataPath()) / "Replays";
    engine::DateTime now = engine::SystemClock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                  now.Second());
    return (folder / (std::string(stamp) + "-seed" + std::to_string(seed) + ".replay")).string();
}

// Kill tests (tools/kill_test.py) ask for a kill at the Nth save-file rename
// of the run: RAGDOLL_KILL_AT_RENAME=N, or N:after for just after it.
void ArmKillTestHook() {
    const char* value = std::getenv("RAGDOLL_KILL_AT_RENAME");
    if (!value || !*value) return;
    char* end = nullptr;
    long n = std::strtol(value, &end, 10);
    bool after = std::string_view(end) == ":after";
    if (n <= 0 || (*end && !after)) {
        engine::Log::Error(std::string("RAGDOLL_KILL_AT_RENAME=") + value + ": expected N or N:after with N >= 1");
        return;
    }
    engine::AtomicFile::SetKillAtRename(n, after);
}
} // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "ragdoll: %s\n\n%s", error.c_str(), HelpText());
        return 2;
    }
    if (options.help) {
        std::fputs(HelpText(), stdout);
        return 0;
    }

    if (options.dev) ArmKillTestHook();
    // Before anything reads the calendar: the C library's zone is the process's.
    if (!options.timeZone.empty()) {
        setenv("TZ", options.timeZone.c_str(), 1);
        tzset();
    }

    if (!options.scenario.empty()) {
        ScenarioOptions lab;
        lab.Scenario = options.scenario;
        lab.Seed = options.seed.value_or(1);
        lab.ReportFile = options.reportFile;
        lab.ContentDir = options.contentDir;
        lab.SaveDir = options.dataDir;
        return RunFighterScenario(lab);
    }

    if (options.duel) {
        DuelRunOptions duels;
        duels.Seed = options.seed.value_or(1);
        duels.Count = options.duels;
        duels.ReportFile = options.reportFile;
        duels.ContentDir = options.contentDir;
        duels.SaveDir = options.dataDir;
        duels.Jobs = options.jobs > 0 ? options.jobs : DefaultDuelJobs();
        if (!options.playerBot.empty()) duels.PlayerBot = options.playerBot;
        if (!options.enemyBot.empty()) duels.EnemyBot = options.enemyBot;
        return RunHeadlessDuels(duels);
    }

    std::optional<Replay> replay;
    std::filesystem::path replaySaves;
    struct RemoveAfter {
        std::filesystem::path& path;
        ~RemoveAfter() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } removeReplaySaves{replaySaves};
    if (!options.replayFile.empty()) {
        std::string why;
        replay = Replay::Read(options.replayFile, why);
        if (!replay) {
            std::fprintf(stderr, "ragdoll: can't replay %s: %s\n", options.replayFile.c_str(), why.c_str());
            return 2;
        }
        // The recorded run's own settings, so that it plays the same.
        options.seed = replay->Header.Seed;
        options.dev = replay->Header.Dev;
        options.levels = replay->Header.Levels;
        options.offline = replay->Header.Offline;
        options.width = replay->Header.ScreenWidth;
        options.height = replay->Header.ScreenHeight;
        // A save folder of its own, as the recorded run found its own; the player's is left alone.
        replaySaves = std::filesystem::temp_directory_path() / ("ragdoll-replay-" + std::to_string(getpid()));
        std::error_code ec;
        std::filesystem::remove_all(replaySaves, ec);
        if (!ReplayChecks::RestoreSaves(replaySaves.string(), replay->Header.Saves)) {
            std::fprintf(stderr, "ragdoll: can't replay %s: can't write its save files into %s\n", options.replayFile.c_str(),
                         replaySaves.c_str());
            return 1;
        }
        options.dataDir = replaySaves.string();
    }

    if (!options.contentDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(options.contentDir, ec)) {
            engine::Log::Error("--content-dir " + options.contentDir + ": no such folder");
            return 1;
        }
        // A content folder brings its own guid map: its links are resolved through its guids.json.
        GuidMapper::UseContentFolder(options.contentDir);
    }

    engine::EngineConfig config;
    config.headless = options.headless;
    config.seed = options.seed;
    config.saveDir = options.dataDir;
    config.contentDir = options.contentDir;
    engine::Engine engine(config);
    // A pinned calendar for many-day runs; a replay brings its own recorded clock.
    if (!options.clockStart.empty() && !replay)
        engine::SystemClock::SetSource(std::make_shared<ReplayClock>(*engine::DateTime::Parse(options.clockStart)));
    // A headless run stays on the machine (tests, CI, bots); the window is the player's game.
    engine::NetworkAccess::Set(options.offline    ? engine::NetworkAccessMode::Offline
                               : options.headless ? engine::NetworkAccessMode::LoopbackOnly
                                                  : engine::NetworkAccessMode::Online);

    if (replay) {
        std::string why;
        if (!ReplayPlayer::CanPlay(*replay, engine::Resources::DataRoot(), why)) {
            std::fprintf(stderr, "ragdoll: can't replay %s: %s\n", options.replayFile.c_str(), why.c_str());
            return 2;
        }
        if (!replay->Ended) engine::Log::Warning("Replay " + options.replayFile + " has no end (the run was cut short); playing what it holds");
    }

    engine::WindowSettings windowSettings;
    windowSettings.mode = options.headless ? engine::WindowMode::Headless : engine::WindowMode::Windowed;
    windowSettings.title = "Ragdoll Duel";
    windowSettings.width = options.width;
    windowSettings.height = options.height;
    windowSettings.msaaSamples = 4;
    if (options.renderScale) windowSettings.renderScale = windowSettings.softwareRenderScale = *options.renderScale;
    // F12 shots go beside the save files, not into whatever folder the game was started from.
    windowSettings.screenshotFolder = (std::filesystem::path(engine::Application::PersistentDataPath()) / "Screenshots").string();
    std::unique_ptr<engine::WindowService> window = engine::WindowService::Open(engine.GetRuntime(), windowSettings);
    bool fixedSteps = options.headless || options.frames >= 0;
    std::unique_ptr<engine::FrameSource> frames = std::make_unique<WindowFrameSource>(*window, fixedSteps);

    // Every run with --dev is recorded, so that any odd moment a tester saw can be played again.
    std::string recordFile = options.recordFile;
    if (recordFile.empty() && options.dev && !replay) {
        recordFile = DevReplayFile(engine.Seed());
        ReplayRecorder::Prune(std::filesystem::path(recordFile).parent_path().string(), 19);
    }
    std::unique_ptr<ReplayRecorder> recorder;
    std::unique_ptr<ReplayPlayer> player;
    if (!recordFile.empty()) {
        ReplayHeader header;
        header.Dev = options.dev;
        header.Autoplay = options.autoplay;
        header.Shopper = options.shopper;
        header.Offline = options.offline;
        if (!options.offline) engine::Log::Info("Recording a run with the network on: web answers are not recorded, so a replay may differ where they arrive");
        header.Levels = options.levels;
        recorder = std::make_unique<ReplayRecorder>(engine, recordFile, header);
        if (!recorder->Ok()) return 1;
        frames = recorder->Wrap(std::move(frames));
    } else if (replay) {
        player = std::make_unique<ReplayPlayer>(engine, std::move(*replay));
        // In the window a replay plays at real speed; headless as fast as it can.
        frames = player->Source(options.headless ? nullptr : std::make_unique<WindowFrameSource>(*window, false));
        if (options.frames < 0 || options.frames > player->Frames()) options.frames = player->Frames();
    }
    engine.SetFrameSource(std::move(frames));
    engine.AddReportSection("game", GameReport);
    Level::SetDeveloperMode(options.dev);
    DuelRunStatistics::Instance()->SetLevelsLimit(options.levels);
    engine.AddReportSection("duel", [] { return DuelRunStatistics::Instance()->Report(); });
    engine.AddReportSection("remote", [] { return RemoteManager::HasInstance() ? RemoteManager::Instance()->Report() : nlohmann::json::object(); });
    CameraFramingStatistics::Instance()->DummyCall();
    engine.AddReportSection("camera", [] { return CameraFramingStatistics::Instance()->Report(); });

    // A state hash every 60 frames in the report: two runs that agree on them played alike.
    // Only for a report, and kept as numbers until it is written: as JSON objects
    // the 80,000 hashes of a 1,000-level run held some 15 MB all the run.
    std::vector<std::pair<long long, uint64_t>> stateHashes;
    if (!options.reportFile.empty()) {
        engine.AddFrameListener([&](long long frame) {
            if (frame % ReplayRecorder::kHashEvery == 0) stateHashes.emplace_back(frame, StateHash::Compute(engine.GetRuntime()));
        });
        engine.AddReportSection("stateHashes", [&] {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& [frame, hash] : stateHashes) out.push_back({{"frame", frame}, {"hash", StateHash::Hex(hash)}});
            return out;
        });
    }
    if (recorder) engine.AddReportSection("record", [&] { return nlohmann::json{{"file", recorder->File()}}; });
    if (player)
        engine.AddReportSection("replay", [&] {
            return nlohmann::json{{"file", options.replayFile},
                                  {"frames", player->Frames()},
                                  {"hashesMatched", player->HashesMatched()},
                                  {"differsAtFrame", player->Failed() ? nlohmann::json(player->FailedFrame()) : nlohmann::json(nullptr)}};
        });

    // Draw calls and state changes per frame, and the frames that built a level.
    std::unique_ptr<WindowFrameReport> windowFrames;
    if (window->HasGraphics() && !options.reportFile.empty()) {
        windowFrames = std::make_unique<WindowFrameReport>(window->GetRenderSystem());
        engine.AddFrameListener([&](long long) {
            windowFrames->OnFrame(CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->LevelsStarted() : 0);
        });
        engine.AddReportSection("render", [&] { return windowFrames->Report(); });
    }

    // The last frame's own pixels (UI included) go to the screenshot as it is presented.
    bool screenshotTaken = false;
    if (!options.screenshotFile.empty() && options.frames > 0)
        engine.AddFrameListener([&](long long frame) {
            if (frame == options.frames - 1) {
                window->RequestScreenshot(options.screenshotFile);
                screenshotTaken = true;
            }
        });

    std::unique_ptr<MomentShots> shots;
    if (!options.shotsDir.empty()) {
        if (options.headless) engine::Log::Warning("--shots needs the window; no screenshots in a headless run");
        else {
            shots = std::make_unique<MomentShots>(*window, options.shotsDir);
            engine.AddFrameListener([&](long long) { shots->OnFrame(); });
        }
    }

    // Designer data saved while a --dev game runs acts at once (never in a replay: its content is fixed).
    std::unique_ptr<ContentWatcher> watcher;
    if (options.dev && !player) {
        watcher = std::make_unique<ContentWatcher>(engine::Resources::DataRoot());
        watcher->Attach(engine.GetRuntime());
        watcher->OnTemplateChanged = [](const std::string& path) {
            if (!CommonLevelsManager::HasInstance()) return;
            engine::Log::Info("Hot reload: " + path + " changed; rebuilding the level");
            CommonLevelsManager::Instance()->CreateLevel();
        };
    }

    // F1 in a --dev window: the tuning overlay.
    std::unique_ptr<TuningOverlay> overlay;
    if (options.dev && !options.headless && window->HasGraphics()) overlay = std::make_unique<TuningOverlay>(*window, engine.GetRuntime(), watcher.get());

    if (!engine::LoadScene("Main")) {
        engine::Log::Error("The main scene could not be loaded from " + engine::Resources::DataRoot() + "/Scenes/Main.json");
        if (!options.reportFile.empty()) engine.WriteReport(options.reportFile);
        return 1;
    }
    // Made now so that the report knows the balances the run started with.
    LevelRewardsManager::Instance()->DummyCall();
    engine.AddReportSection("economy", [] { return LevelRewardsManager::Instance()->Report(); });
    Marketing::MarketingBuilder::Build(options.dev);
    if (options.autoplay || (player && player->GetReplay().Header.Autoplay))
        AutoplayDriver::Instance()->Shopper().enabled = player ? player->GetReplay().Header.Shopper : options.shopper;
    engine.AddReportSection("skins", SkinsReport);
    engine.AddReportSection("chestRoom", [] { return ChestRoomManager::Instance()->Report(); });
    DailyRunStatistics daily;
    daily.Attach();
    engine.AddReportSection("daily", [&daily] { return daily.Report(); });
    if (!options.deepLink.empty()) DeepLinkHandler::Instance()->HandleDeepLink(DeepLinkHandler::ValueOfDesktopLink(options.deepLink));
    int code = engine.Run(options.frames);
    if (!options.screenshotFile.empty() && !screenshotTaken && !window->CaptureScreenshot(options.screenshotFile)) code = 1;
    if (screenshotTaken && window->Screenshots().empty()) {
        engine::Log::Error("No screenshot was written to " + options.screenshotFile);
        code = 1;
    }
    if (recorder) recorder->Finish();
    if (player && player->Failed()) code = 3;
    if (!options.reportFile.empty() && !engine.WriteReport(options.reportFile)) code = 1;
    return code;
}
