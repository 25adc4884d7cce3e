/*
 * Sets up the engine's process-wide services in dependency order, then drives one Runtime frame by
 * frame until something asks it to stop. Run takes each frame's duration from the frame source,
 * ticks the runtime with it, and afterwards tells the listeners. Each way out of that loop leads
 * to Shutdown, which sends the closing notifications once; the destructor calls it too, for an
 * engine that never ran. The current engine, the stop signal and the first-frame time are globals
 * shared by all engines in the process.
 */
#include "engine/app/Engine.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Layers.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/SaveStore.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/json/JsonText.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {
Engine* g_engine = nullptr;
// Taken while the program's libraries initialise, before main: the origin of
// the start-up figure in the report.
const std::chrono::steady_clock::time_point g_programStart = std::chrono::steady_clock::now();
double g_firstFrameMs = -1; // program start to the end of the first frame (presented)
// A signal handler may do very little, so it just stores the number in a type that can be written
// there, and Run looks at it between frames.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void OnStopSignal(int sig) { g_stopSignal = sig; }
} // namespace

bool LoadLayerNames(const std::string& file) {
    auto doc = Resources::ReadJsonFile(file);
    if (!doc) return false;
    if (!doc->is_object() || !doc->contains("layers") || !(*doc)["layers"].is_object()) {
        Log::Error(file + ": layers: expected an object of \"index\": \"name\"");
        return false;
    }
    // The reset waits until the document's shape is known to be right, so a file rejected above
    // leaves the current names alone.
    Layers::ResetToDefaults();
    for (auto it = (*doc)["layers"].begin(); it != (*doc)["layers"].end(); ++it) {
        int index = -1;
        try {
            size_t used = 0;
            index = std::stoi(it.key(), &used);
            // stoi stops at the first character it can't use: "8x" gives 8 with one character used
            // out of two, so the key is turned down. Keys without a number, or too large for an
            // int, throw and leave index at -1.
            if (used != it.key().size()) index = -1;
        } catch (...) {
        }
        if (index < 0 || index > 31 || !it.value().is_string()) {
            Log::Error(file + ": layers." + it.key() + ": expected an index 0..31 with a name");
            // A bad entry is reported and skipped; the others still load and the function still
            // returns true.
            continue;
        }
        Layers::SetName(index, it.value().get<std::string>());
    }
    return true;
}

// Remembers the engine that was current, so engines can nest and the destructor can put the outer
// one back. The data root must be set before Layers.json and PhysicsSettings.json are looked up
// below.
Engine::Engine(EngineConfig config) : _config(std::move(config)), _previous(g_engine) {
    g_engine = this;
    if (!_config.contentDir.empty()) Resources::SetDataRoot(_config.contentDir);
    if (!_config.saveDir.empty()) {
        SaveStore::SetDirectory(_config.saveDir);
        PreferenceStore::SetDirectory(_config.saveDir);
    }
    if (_config.seed) {
        _seed = *_config.seed;
    } else {
        _seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        Log::Info("Random seed: " + std::to_string(_seed) + " (pass --seed to repeat this run)");
    }
    // Seeding comes before the Runtime exists, so random numbers drawn from its construction
    // onwards follow the seed.
    Random::Seed(_seed);
    std::string layers = Resources::DataRoot() + "/Layers.json";
    if (std::filesystem::exists(layers)) LoadLayerNames(layers);
    _runtime = std::make_unique<Runtime>();
    // The world settings apply to every run of the game, not only to the lab's
    // (layer pairs that never meet, solver passes, gravity); names need Layers.json first.
    if (std::filesystem::exists(Resources::DataRoot() + "/PhysicsSettings.json"))
        if (auto physics = LoadPhysicsSettings()) PhysicsWorld::Install(*physics);
    // The tween list outlives an engine; clearing it keeps tweens of an earlier run in this
    // process from being updated by the new hook.
    TweenManager::Clear();
    _runtime->AddHook(Phase::Tween, [] { TweenManager::Update(Time::DeltaTime(), Time::UnscaledDeltaTime()); });
    _frames = std::make_unique<FixedFrameSource>(_config.frameSeconds);
    // The sound device opens after the first frame is shown: opening it (or
    // finding there is none) can take a tenth of a second. Sounds started
    // before then play once it is open.
    AudioBackendSettings audio;
    audio.backend = AudioBackendKind::Null;
    AudioSystem::Start(audio);
    _audioDevicePending = !_config.headless;
    // Nothing is heard headless: clips keep their lengths, not their samples.
    AudioClipLibrary::SetKeepSamples(!_config.headless);
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

// Shutdown goes first because its notifications need the runtime. The global pointer is restored
// last, so Engine::Current() still finds this engine while its parts are torn down.
Engine::~Engine() {
    Shutdown();
    TweenManager::Clear();
    _runtime.reset();
    AudioSystem::Shutdown();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    g_engine = _previous;
}

Engine* Engine::Current() { return g_engine; }

void Engine::SetFrameSource(std::unique_ptr<FrameSource> source) {
    _frames = source ? std::move(source) : std::make_unique<FixedFrameSource>(_config.frameSeconds);
}

void Engine::AddFrameListener(std::function<void(long long)> listener) { _frameListeners.push_back(std::move(listener)); }

int Engine::Run(long long frames) {
    using Clock = std::chrono::steady_clock;
    bool timing = false;
    Clock::time_point frameStart;
    while (!_quitRequested && !_runtime->IsQuitting()) {
        if (g_stopSignal) {
            Log::Info("Stopping on signal " + std::to_string(g_stopSignal));
            break;
        }
        // The limit is compared with the engine's running total. With 0 the loop ends before any
        // frame; a negative limit never matches.
        if (frames >= 0 && _framesRun >= frames) break;
        double dt = 0;
        if (!_frames->BeginFrame(dt)) break;
        Clock::time_point now = Clock::now();
        // The first pass has no earlier start to measure from, so 300 frames give 299 intervals.
        if (timing) _frameTimes.Add(std::chrono::duration<double, std::milli>(now - frameStart).count());
        frameStart = now;
        timing = true;
        _runtime->Tick(dt);
        _frames->EndFrame();
        // Set once per process: a second engine keeps the first one's figure.
        if (g_firstFrameMs < 0) g_firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - g_programStart).count();
        if (_audioDevicePending) {
            // Cleared before the device is started, so the attempt is made once whatever comes of
            // it.
            _audioDevicePending = false;
            AudioBackendSettings audio;
            audio.backend = AudioBackendKind::Device;
            AudioSystem::Start(audio);
        }
        // Counted before the listeners run, so the first frame reaches them as 1.
        ++_framesRun;
        for (auto& l : _frameListeners) l(_framesRun);
    }
    Shutdown();
    return _exitCode;
}

void Engine::Shutdown() {
    if (_shutDown || !_runtime) return;
    // Set before the notifications go out, so a nested or later call returns at once instead of
    // sending them again.
    _shutDown = true;
    // Managers that save on pause save now; then the quit notification.
    _runtime->Pause(true);
    _runtime->Quit();
}

void Engine::AddReportSection(std::string name, std::function<nlohmann::json()> producer) {
    _sections.emplace_back(std::move(name), std::move(producer));
}

nlohmann::json Engine::BuildReport() const {
    nlohmann::json r;
    r["frames"] = _framesRun;
    r["seed"] = _seed;
    r["gameTime"] = _runtime ? _runtime->Time().gameTime : 0.0;
    // These figures are taken before the section producers run, so what a producer logs is absent
    // from this report.
    r["errors"] = Log::ErrorCount();
    r["warnings"] = Log::WarningCount();
    nlohmann::json problems = nlohmann::json::array();
    for (const LogEntry& e : Log::Problems())
        problems.push_back({{"level", e.level == LogLevel::Error ? "error" : "warning"}, {"message", e.message}});
    r["problems"] = std::move(problems);
    r["frameTimeMs"] = _frameTimes.Report();
    if (g_firstFrameMs >= 0) r["firstFrameMs"] = g_firstFrameMs;
    // Sections are written last, so one named like a built-in key, such as "frames", replaces that
    // value.
    for (const auto& [name, producer] : _sections) r[name] = producer();
    return r;
}

bool Engine::WriteReport(const std::string& file) const {
    // The text goes to a neighbouring temporary file that is then renamed over the target, so a
    // reader doesn't meet a half-written report.
    std::string tmp = file + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            Log::Error("Can't write the report " + file);
            return false;
        }
        out << JsonText::Write(BuildReport(), 2) << "\n";
        if (!out) return false;
    }
    // The block above has closed the stream by now, which flushes its buffer before the file is
    // renamed.
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) Log::Error("Can't write the report " + file + ": " + ec.message());
    return !ec;
}

} // namespace engine
