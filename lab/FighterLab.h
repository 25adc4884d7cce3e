#pragma once
// The fighter lab: runs one scenario of data/Scenarios headless at 60 frames
// and 50 physics steps per second (of game time at scale 1), records the
// fighter's state every frame and scores it. Everything is drawn from the
// seed, so a seed gives the same report bit for bit.
//
//   ScenarioOptions options;
//   options.Scenario = "PushForward";
//   options.Seed = 3;
//   options.ReportFile = "push.json";        // the CSV goes to push.csv
//   int code = RunFighterScenario(options);  // 0 ok, 1 the run failed, 2 bad options
#include "lab/FighterScenario.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CharacterBase;
class FighterLabDriver;
class FighterLabLevel;
namespace engine {
class Engine;
class Joint;
class Rigidbody;
}

struct ScenarioOptions {
    /// Name of a file in data/Scenarios, without ".json".
    std::string Scenario;
    uint64_t Seed = 1;
    /// JSON scores; empty writes none.
    std::string ReportFile;
    /// Per-frame state; empty: ReportFile with ".csv" in place of its extension.
    std::string CsvFile;
    /// Designer data folder; empty: the game's data/.
    std::string ContentDir;
    /// Save folder for the run; empty: a fresh temporary one, removed after.
    std::string SaveDir;
    /// A fighter template file to use instead of the scenario's (tuning candidates).
    std::string FighterFile;
    /// > 0 replaces the scenario's time scale.
    float TimeScale = 0;
};

/// One hit of the scenario and what it did.
struct FighterLabHit {
    double At = 0;
    float Strength = 0;
    bool Accepted = false;
    /// Every joint's drives were at spring 25 right after it.
    bool KnockedOut = false;
};

struct FighterLabReport {
    std::string Scenario;
    uint64_t Seed = 0;
    float TimeScale = 1;
    float MinForce = 0;
    long long Frames = 0;
    long long PhysicsSteps = 0;
    double GameSeconds = 0;
    /// Share of frames in which the fighter was not fallen (IsFall, or the
    /// upper body below 75% of its standing height).
    double NotFallenFraction = 0;
    /// Game time of the first fallen frame; -1 when the fighter never fell.
    double FirstFallenAt = -1;
    /// Upper body, start to end, along the fighter's facing at the start, m.
    double DistanceAlongFacing = 0;
    /// Upper body, start to end, over the floor in any direction, m: how far
    /// a fighter left alone wanders (it should stay within a hand's width).
    double Drift = 0;
    /// Mean speed along the facing over the steering windows (signed), m/s.
    double SteerSpeed = 0;
    /// The same over the second half of each window.
    double SteerSpeedLate = 0;
    int StepsRight = 0;
    int StepsLeft = 0;
    /// Step starts in order ("RLRL..."), and how often one leg started twice in a row.
    std::string StepSequence;
    int StepRepeats = 0;
    std::vector<FighterLabHit> Hits;
    /// Game-time intervals in which the ragdoll was limp (knocked out or dead).
    std::vector<std::pair<double, double>> LimpIntervals;
    /// From the end of the last knock-out to upright again (held 0.5 s), s; -1 never.
    double TimeToStand = -1;
    int KilledEvents = 0;
    bool Killed = false;
    /// The balance and gait component is disabled.
    bool BalanceStopped = false;
    /// Largest anchor gap of any joint between two bodies, m.
    double LargestJointGap = 0;
    bool AnyNaN = false;
    int Errors = 0;

    nlohmann::json ToJson() const;
};

class FighterLab {
public:
    FighterLab(FighterScenario scenario, ScenarioOptions options);
    ~FighterLab();
    FighterLab(const FighterLab&) = delete;
    FighterLab& operator=(const FighterLab&) = delete;

    /// Boots an engine and builds the arena and the fighter; false (with
    /// errors logged) when something could not be built.
    bool Start();
    /// Runs one frame and records it; false once the scenario's time is over.
    bool StepFrame();
    /// Runs to the end and finishes the report.
    const FighterLabReport& Run();
    /// Closes the open limp interval and the stand-up measure; Run calls it.
    void Finish();

    const FighterLabReport& Report() const { return _report; }
    /// The per-frame CSV so far (header first).
    const std::string& Csv() const { return _csv; }
    engine::Engine& GetEngine() { return *_engine; }
    CharacterBase* Fighter() const { return _fighter; }
    const FighterScenario& Scenario() const { return _scenario; }
    /// Called after every recorded frame with the frame number.
    void SetFrameListener(std::function<void(long long)> listener) { _listener = std::move(listener); }

private:
    friend class FighterLabDriver;
    void OnFixedStep();
    void OnFrame();
    void ApplyHit(const FighterScenarioHit& hit);
    void ApplyPushes(double t);
    void Record();
    double RootHeight() const;
    double AlongFacing() const;
    double OverFloor() const;
    bool AllDrivesLimp() const;

    FighterScenario _scenario;
    ScenarioOptions _options;
    std::string _tempSaveDir;
    std::unique_ptr<engine::Engine> _engine;
    FighterLabLevel* _level = nullptr;
    CharacterBase* _fighter = nullptr;
    FighterLabDriver* _driver = nullptr;
    std::vector<engine::Joint*> _joints;
    std::vector<engine::Rigidbody*> _bodies;
    /// The body each push of the scenario acts on (nullptr: no such part).
    std::vector<engine::Rigidbody*> _pushBodies;
    FighterLabReport _report;
    std::string _csv;
    std::function<void(long long)> _listener;
    size_t _nextHit = 0;
    double _nextNudge = 0;
    double _standHeight = 1;
    double _floorY = 0;
    glm::vec3 _facing{0, 0, 1};
    glm::vec3 _startPosition{0.0f};
    long long _notFallenFrames = 0;
    bool _wasLimp = false;
    bool _wasStepR = false, _wasStepL = false;
    double _recoveredAt = -1;
    double _uprightSince = -1;
    struct Window {
        double from, to;
        int direction;
        double startAlong = 0, midAlong = 0, endAlong = 0;
        bool started = false, mid = false, ended = false;
    };
    std::vector<Window> _windows;
    bool _finished = false;
};

/// The lab's command-line entry: loads options.Scenario, runs it with
/// options.Seed and writes the report and the CSV. Returns 0 when the run
/// completed (whatever its scores), 1 when it could not run or a file could
/// not be written, 2 for a missing scenario name.
int RunFighterScenario(const ScenarioOptions& options);
