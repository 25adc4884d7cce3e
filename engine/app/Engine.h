#pragma once
// Boots the engine services around one Runtime and runs the frame loop. The
// content folder's Layers.json and PhysicsSettings.json are read at boot.
//
//   engine::EngineConfig config;              // headless, 60 frames per second
//   engine::Engine engine(config);
//   engine::LoadScene("Main");
//   engine.Run(300);                           // 300 frames, then pause + quit
//   engine.WriteReport("r.json");
//
// Headless runs step a fixed real time per frame and never sleep, so a run
// is the same for the same seed and inputs; they have no sound device. A
// windowed run opens the device after its first frame (sounds started
// before then play from then on). A window back end paces frames
// on the wall clock instead (SetFrameSource).
#include "engine/app/FrameTimes.h"
#include "engine/core/Runtime.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct EngineConfig {
    bool headless = true;
    /// The designer data folder; empty: the game's data/ folder.
    std::string contentDir;
    /// Where save files go; empty: the user's data directory.
    std::string saveDir;
    /// Seed of the game's random source; none: taken from the clock and logged.
    std::optional<uint64_t> seed;
    /// Real seconds per headless frame (1/60).
    double frameSeconds = 1.0 / 60.0;
};

/// Paces frames and measures their real duration.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    /// Waits for the next frame and gives its real duration; false when the
    /// platform asks to stop (window closed).
    virtual bool BeginFrame(double& realDeltaSeconds) = 0;
    virtual void EndFrame() {}
};

/// Fixed real time per frame, no waiting.
class FixedFrameSource final : public FrameSource {
public:
    explicit FixedFrameSource(double seconds) : _seconds(seconds) {}
    bool BeginFrame(double& dt) override {
        dt = _seconds;
        return true;
    }

private:
    double _seconds;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Runtime& GetRuntime() { return *_runtime; }
    const EngineConfig& Config() const { return _config; }
    uint64_t Seed() const { return _seed; }

    void SetFrameSource(std::unique_ptr<FrameSource> source);
    /// Runs frames until a quit request, SIGINT/SIGTERM, the frame source
    /// stopping, or `frames` frames (negative: no limit). Ends with the pause
    /// and quit notifications so every manager saves. Returns the exit code.
    int Run(long long frames = -1);
    void RequestQuit() { _quitRequested = true; }
    /// Ends the run after this frame with `exitCode` as Run's result (the
    /// highest code asked for wins, so a failure is never turned into 0).
    void RequestQuit(int exitCode) {
        _quitRequested = true;
        if (exitCode > _exitCode) _exitCode = exitCode;
    }
    int ExitCode() const { return _exitCode; }
    long long FramesRun() const { return _framesRun; }
    /// Called after every frame (screenshots, scripted input).
    void AddFrameListener(std::function<void(long long frame)> listener);

    /// Adds a section to the run report; the producer runs when the report is built.
    void AddReportSection(std::string name, std::function<nlohmann::json()> producer);
    /// The report also holds "frameTimeMs": wall-clock frame-time
    /// percentiles of this run (see FrameTimes), which differ run to run.
    nlohmann::json BuildReport() const;
    const FrameTimes& GetFrameTimes() const { return _frameTimes; }
    bool WriteReport(const std::string& file) const;

private:
    void Shutdown();

    EngineConfig _config;
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<FrameSource> _frames;
    std::vector<std::pair<std::string, std::function<nlohmann::json()>>> _sections;
    std::vector<std::function<void(long long)>> _frameListeners;
    uint64_t _seed = 0;
    long long _framesRun = 0;
    FrameTimes _frameTimes;
    bool _quitRequested = false;
    int _exitCode = 0;
    bool _shutDown = false;
    /// A windowed run opens the sound device after its first frame.
    bool _audioDevicePending = false;
    Engine* _previous = nullptr;
};

/// Reads data/Layers.json ({"layers": {"8": "Ragdoll", ...}}) into Layers.
bool LoadLayerNames(const std::string& file);

} // namespace engine
