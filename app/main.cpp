// The game executable: boots the engine, loads the main scene and runs.
#include "Options.h"

#include "core/states/GameStateManager.h"
#include "levels/lifecycle/CommonLevelsManager.h"
#include "ui/screens/ScreensManager.h"

#include "engine/app/Engine.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace {
// Paces frames on the wall clock until the window service takes over.
class RealtimeFrameSource final : public engine::FrameSource {
public:
    bool BeginFrame(double& dt) override {
        using clock = std::chrono::steady_clock;
        auto target = _last + std::chrono::microseconds(16667);
        auto now = clock::now();
        if (_started && now < target) std::this_thread::sleep_until(target);
        now = clock::now();
        dt = _started ? std::chrono::duration<double>(now - _last).count() : 1.0 / 60.0;
        _last = now;
        _started = true;
        return true;
    }

private:
    std::chrono::steady_clock::time_point _last;
    bool _started = false;
};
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

    engine::EngineConfig config;
    config.headless = options.headless;
    config.seed = options.seed;
    config.saveDir = options.dataDir;
    config.contentDir = options.contentDir;
    engine::Engine engine(config);
    if (!options.headless) {
        engine::Log::Info("No window service in this build yet; running without one");
        engine.SetFrameSource(std::make_unique<RealtimeFrameSource>());
    }

    engine.AddReportSection("game", [] {
        nlohmann::json g;
        g["gameState"] = GameStateManager::HasInstance() ? ToString(GameStateManager::Instance()->GetGameState()) : "None";
        g["screen"] = ScreensManager::HasInstance() ? ScreensManager::Instance()->CurrentScreenName() : "";
        g["levelsCreated"] = CommonLevelsManager::HasInstance() ? CommonLevelsManager::Instance()->CreatedLevels() : 0;
        return g;
    });

    if (!engine::LoadScene("Main")) engine::Log::Error("The main scene could not be loaded");
    int code = engine.Run(options.frames);
    if (!options.reportFile.empty() && !engine.WriteReport(options.reportFile)) code = 1;
    return code;
}
