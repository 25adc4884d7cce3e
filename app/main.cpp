// The game executable: boots the engine and the window, loads the main
// scene and runs until the window closes (or for --frames N).
#include "lab/MomentShots.h"
#include "Options.h"

#include "lab/DuelRunner.h"
#include "lab/FighterLab.h"
#include "core/states/GameStateManager.h"
#include "economy/rewards/LevelRewardsManager.h"
#include "lab/AutoplayDriver.h"
#include "lab/CameraFramingStatistics.h"
#include "lab/DuelRunStatistics.h"
#include "levels/duel/Level.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "media/assets/GuidMapper.h"
#include "meta/skins/ExampleSkinResourceHandler.h"
#include "services/deeplinks/DeepLinkHandler.h"
#include "services/marketing/MarketingBuilder.h"
#include "services/remote/RemoteManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/platform/NetworkAccess.h"
#include "engine/window/WindowService.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <filesystem>
#include <memory>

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
        return RunHeadlessDuels(duels);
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
    // A headless run stays on the machine (tests, CI, bots); the window is the player's game.
    engine::NetworkAccess::Set(options.offline    ? engine::NetworkAccessMode::Offline
                               : options.headless ? engine::NetworkAccessMode::LoopbackOnly
                                                  : engine::NetworkAccessMode::Online);

    engine::WindowSettings windowSettings;
    windowSettings.mode = options.headless ? engine::WindowMode::Headless : engine::WindowMode::Windowed;
    windowSettings.title = "Ragdoll Duel";
    windowSettings.width = options.width;
    windowSettings.height = options.height;
    windowSettings.msaaSamples = 4;
    // F12 shots go beside the save files, not into whatever folder the game was started from.
    windowSettings.screenshotFolder = (std::filesystem::path(engine::Application::PersistentDataPath()) / "Screenshots").string();
    std::unique_ptr<engine::WindowService> window = engine::WindowService::Open(engine.GetRuntime(), windowSettings);
    engine.SetFrameSource(std::make_unique<WindowFrameSource>(*window, options.headless || options.frames >= 0));
    engine.AddReportSection("game", GameReport);
    Level::SetDeveloperMode(options.dev);
    DuelRunStatistics::Instance()->SetLevelsLimit(options.levels);
    engine.AddReportSection("duel", [] { return DuelRunStatistics::Instance()->Report(); });
    engine.AddReportSection("remote", [] { return RemoteManager::HasInstance() ? RemoteManager::Instance()->Report() : nlohmann::json::object(); });
    CameraFramingStatistics::Instance()->DummyCall();
    engine.AddReportSection("camera", [] { return CameraFramingStatistics::Instance()->Report(); });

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

    if (!engine::LoadScene("Main")) {
        engine::Log::Error("The main scene could not be loaded from " + engine::Resources::DataRoot() + "/Scenes/Main.json");
        if (!options.reportFile.empty()) engine.WriteReport(options.reportFile);
        return 1;
    }
    // Made now so that the report knows the balances the run started with.
    LevelRewardsManager::Instance()->DummyCall();
    engine.AddReportSection("economy", [] { return LevelRewardsManager::Instance()->Report(); });
    Marketing::MarketingBuilder::Build(options.dev);
    if (options.autoplay) AutoplayDriver::Instance()->Shopper().enabled = options.shopper;
    engine.AddReportSection("skins", SkinsReport);
    if (!options.deepLink.empty()) DeepLinkHandler::Instance()->HandleDeepLink(DeepLinkHandler::ValueOfDesktopLink(options.deepLink));
    int code = engine.Run(options.frames);
    if (!options.screenshotFile.empty() && !screenshotTaken && !window->CaptureScreenshot(options.screenshotFile)) code = 1;
    if (screenshotTaken && window->Screenshots().empty()) {
        engine::Log::Error("No screenshot was written to " + options.screenshotFile);
        code = 1;
    }
    if (!options.reportFile.empty() && !engine.WriteReport(options.reportFile)) code = 1;
    return code;
}
