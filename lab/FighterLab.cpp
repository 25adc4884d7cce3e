/*
 * Plays a scripted scenario on one ragdoll fighter without a window and turns it into scores and a
 * per-frame CSV. RunFighterScenario loads the scenario, Start builds the engine, arena and
 * fighter, and StepFrame then ticks the engine and has Record sample the state that tick left
 * behind. A driver component in the scene calls back into the lab during the tick, so steering and
 * pushes act in physics steps while hits and nudges act in frame updates. Finish derives the
 * fractions, distances and speeds from what Record gathered, so those stay at their defaults until
 * it has run.
 */
#include "lab/FighterLab.h"

#include "combat/characters/CharacterBase.h"
#include "combat/characters/CharacterPartEntity.h"
#include "combat/characters/HealthComponent.h"
#include "combat/ragdoll/CharacterRagdollController.h"
#include "lab/FighterLabLevel.h"
#include "core/time/TimeManager.h"

#include "engine/app/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/json/JsonText.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

/// Lets the lab act inside the frame: steering every physics step (after
/// the fighter's own step), hits and pushes every frame.
class FighterLabDriver : public engine::Component {
    ENGINE_TYPE(FighterLabDriver, engine::Component)
public:
    // Not owned, and null until Start sets it just after adding the component, hence the checks in
    // both callbacks.
    FighterLab* _lab = nullptr;
    void FixedUpdate() override {
        if (_lab) _lab->OnFixedStep();
    }
    void Update() override {
        if (_lab) _lab->OnFrame();
    }
};
ENGINE_REGISTER(FighterLabDriver)

namespace {
/// Parts below 75% of the standing height count as fallen; 85% as upright again.
constexpr double kFallenHeight = 0.75;
constexpr double kUprightHeight = 0.85;
// Game seconds a fighter must stay upright without a break before Record accepts that it stands
// again.
constexpr double kUprightHold = 0.5;

// Rejects infinities as well as NaN, so the report's AnyNaN also covers a body that shot off to
// infinity.
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Fixed(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}
} // namespace

nlohmann::json FighterLabReport::ToJson() const {
    nlohmann::json r;
    r["scenario"] = Scenario;
    r["seed"] = Seed;
    r["timeScale"] = TimeScale;
    r["minForce"] = MinForce;
    r["frames"] = Frames;
    r["physicsSteps"] = PhysicsSteps;
    r["gameSeconds"] = GameSeconds;
    r["notFallenFraction"] = NotFallenFraction;
    r["firstFallenAt"] = FirstFallenAt;
    r["distanceAlongFacing"] = DistanceAlongFacing;
    r["drift"] = Drift;
    r["steerSpeed"] = SteerSpeed;
    r["steerSpeedLate"] = SteerSpeedLate;
    r["stepsRight"] = StepsRight;
    r["stepsLeft"] = StepsLeft;
    r["stepSequence"] = StepSequence;
    r["stepRepeats"] = StepRepeats;
    nlohmann::json hits = nlohmann::json::array();
    for (const FighterLabHit& h : Hits)
        hits.push_back({{"at", h.At}, {"strength", h.Strength}, {"accepted", h.Accepted}, {"knockedOut", h.KnockedOut}});
    r["hits"] = hits;
    nlohmann::json limp = nlohmann::json::array();
    // Each interval becomes a two-element array, [from, to].
    for (const auto& [from, to] : LimpIntervals) limp.push_back({from, to});
    r["limpIntervals"] = limp;
    r["timeToStand"] = TimeToStand;
    r["killedEvents"] = KilledEvents;
    r["killed"] = Killed;
    r["balanceStopped"] = BalanceStopped;
    r["largestJointGap"] = LargestJointGap;
    r["anyNaN"] = AnyNaN;
    r["errors"] = Errors;
    return r;
}

FighterLab::FighterLab(FighterScenario scenario, ScenarioOptions options)
    : _scenario(std::move(scenario)), _options(std::move(options)) {
    // Replaced here because Start reads the scale only from the scenario; 0 or less keeps the
    // scenario's own.
    if (_options.TimeScale > 0) _scenario.TimeScale = _options.TimeScale;
}

// The engine goes first, so it no longer exists when its save folder is deleted. Only a folder the
// lab made itself is removed, and the error_code overload keeps a failed removal from throwing out
// of the destructor.
FighterLab::~FighterLab() {
    _engine.reset();
    if (!_tempSaveDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(_tempSaveDir, ec);
    }
}

bool FighterLab::Start() {
    int errorsBefore = engine::Log::ErrorCount();
    engine::EngineConfig config;
    config.headless = true;
    config.seed = _options.Seed;
    config.contentDir = _options.ContentDir;
    config.saveDir = _options.SaveDir;
    if (config.saveDir.empty()) {
        // The process id separates parallel processes and the counter separates labs within one,
        // giving names such as fighter-lab-4711-1 and fighter-lab-4711-2.
        static int runs = 0;
        _tempSaveDir = (std::filesystem::temp_directory_path() /
                        ("fighter-lab-" + std::to_string(getpid()) + "-" + std::to_string(++runs)))
                           .string();
        config.saveDir = _tempSaveDir;
    }
    _engine = std::make_unique<engine::Engine>(config);
    TimeManager::Instance(); // takes the scale-1 steps before any change

    auto arena = engine::Resources::LoadTemplate(_scenario.Arena);
    if (!arena) {
        engine::Log::Error("Scenario " + _scenario.Name + ": can't load the arena " + _scenario.Arena);
        return false;
    }
    std::shared_ptr<engine::Template> fighter;
    // A given file replaces the scenario's fighter entirely: if it can't be read, Start fails
    // below instead of falling back to the scenario's template.
    if (!_options.FighterFile.empty()) {
        auto doc = engine::Resources::ReadJsonFile(_options.FighterFile);
        if (doc) fighter = std::make_shared<engine::Template>(*doc, _options.FighterFile);
    } else {
        fighter = engine::Resources::LoadTemplate(_scenario.Fighter);
    }
    if (!fighter) {
        engine::Log::Error("Scenario " + _scenario.Name + ": can't load the fighter " +
                           (_options.FighterFile.empty() ? _scenario.Fighter : _options.FighterFile));
        return false;
    }
    engine::SceneObject* arenaObject = engine::Instantiate(*arena);
    _level = arenaObject ? arenaObject->GetComponent<FighterLabLevel>() : nullptr;
    if (!_level) {
        engine::Log::Error("Scenario " + _scenario.Name + ": the arena " + _scenario.Arena + " has no FighterLabLevel");
        return false;
    }
    // Written before the level is initialized and started below; 0 or less keeps the arena's own
    // value.
    if (_scenario.MinForce > 0) _level->_minForce = _scenario.MinForce;
    engine::SceneObject* fighterObject =
        engine::Instantiate(*fighter, glm::vec3(0.0f), engine::EulerToQuat({0, _scenario.Yaw, 0}), arenaObject->GetTransform());
    _fighter = fighterObject ? fighterObject->GetComponent<CharacterBase>() : nullptr;
    // The per-frame code uses the ragdoll, the health and the root part without testing them
    // again, so a fighter lacking one must be turned away here.
    if (!_fighter || !_fighter->CharacterRagdoll() || !_fighter->HealthComponent()) {
        engine::Log::Error("Scenario " + _scenario.Name + ": the fighter has no CharacterBase with a ragdoll and health");
        return false;
    }
    if (!_fighter->CenterPoint()) {
        engine::Log::Error("Scenario " + _scenario.Name + ": the fighter's CharacterRagdollController._jointParts has no root part");
        return false;
    }
    // Set only after the arena and fighter have passed their checks. StepFrame tests it, so it
    // never ticks a lab whose Start gave up before this point.
    _driver = engine::SceneObject::Create("FighterLabDriver")->AddComponent<FighterLabDriver>();
    _driver->_lab = this;

    _level->Initialize();
    _level->StartLevel();
    _fighter->OnKilled().Add(this, [this](CharacterBase*) { ++_report.KilledEvents; });
    // Joints with no connected body are left out, so the gap measures only how far two bodies have
    // come apart.
    for (auto* joint : fighterObject->GetComponentsInChildren<engine::ConfigurableJoint>())
        if (joint->GetConnectedBody()) _joints.push_back(joint);
    _bodies = fighterObject->GetComponentsInChildren<engine::Rigidbody>();

    if (_scenario.TimeScale != 1) TimeManager::Instance()->SetTimeScale(_scenario.TimeScale);

    _floorY = arenaObject->GetTransform()->GetPosition().y;
    // Taken before the first frame and before the random push and jitter, because the fallen and
    // upright limits are fractions of it.
    _standHeight = RootHeight();
    glm::vec3 forward = _fighter->GetTransform()->Forward();
    forward.y = 0;
    // Flattened to the floor and then kept for the whole run, so distances and speeds refer to the
    // starting direction even if the fighter turns. A forward that points straight up or down has
    // no floor direction and falls back to +Z.
    _facing = glm::length(forward) > 1e-6f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    _startPosition = _fighter->CenterPoint()->GetPosition();
    // -1 switches nudges off, since OnFrame acts only on a positive time. The first nudge comes
    // one full interval into the run.
    _nextNudge = _scenario.NudgeEvery > 0 ? _scenario.NudgeEvery : -1;

    // The push, the jitter and the later nudges share one generator, so adding or moving a draw
    // changes the values all later draws get for the same seed.
    engine::Random& random = engine::Random::Default();
    if (_scenario.StartPush > 0) {
        float p = _scenario.StartPush;
        _fighter->CharacterRagdoll()->AddForce({random.Range(-p, p), 0, random.Range(-p, p)});
    }
    if (_scenario.StartJitter > 0)
        for (engine::Rigidbody* body : _bodies) {
            float j = _scenario.StartJitter;
            body->SetVelocity(body->GetVelocity() + glm::vec3(random.Range(-j, j), random.Range(-j, j), random.Range(-j, j)));
        }
    // One window per steering entry; Record fills in the fighter's position as the start, middle
    // and end go by.
    for (const FighterScenarioSteer& s : _scenario.Steer) _windows.push_back({s.From, s.To, s.Direction});
    for (size_t i = 0; i < _scenario.Pushes.size(); ++i) {
        const std::string& name = _scenario.Pushes[i].Part;
        engine::Transform* part = _fighter->GetTransform()->Find(name);
        engine::Rigidbody* body = part ? part->GetSceneObject()->GetComponent<engine::Rigidbody>() : nullptr;
        if (!body) engine::Log::Error("Scenario " + _scenario.Name + ": Pushes[" + std::to_string(i) + "].Part: the fighter has no body part " + name);
        // A missing part still adds its null, because ApplyPushes pairs bodies with pushes by
        // index.
        _pushBodies.push_back(body);
    }

    _report.Scenario = _scenario.Name;
    _report.Seed = _options.Seed;
    _report.TimeScale = _scenario.TimeScale;
    // Read back from the level, so the report shows the value in force whether or not the scenario
    // replaced it.
    _report.MinForce = _level->MinForce();
    // The column order must match the row that Record appends.
    _csv = "frame,time,fallen,isFall,limp,killed,walkF,walkB,stepR,stepL,rootX,rootY,rootZ,along,speedAlong,comZ,footRZ,footLZ,gap\n";
    // Any error logged on the way fails the start even when everything was built, for example a
    // push that names a missing part.
    return engine::Log::ErrorCount() == errorsBefore;
}

double FighterLab::RootHeight() const { return _fighter->CenterPoint()->GetPosition().y - _floorY; }

// Signed: a fighter that ends half a metre behind its start gives -0.5.
double FighterLab::AlongFacing() const {
    return glm::dot(_fighter->CenterPoint()->GetPosition() - _startPosition, _facing);
}

// Straight-line distance from the start, not path length: 0.3 m in x and 0.4 m in z give 0.5, and
// a fighter that wanders off and comes back gives 0.
double FighterLab::OverFloor() const {
    glm::vec3 d = _fighter->CenterPoint()->GetPosition() - _startPosition;
    return std::hypot(d.x, d.z);
}

// One drive with another spring is enough for false. Parts without a joint are skipped, so a
// ragdoll with no joints at all would count as limp. The comparison is exact, so the 25 must stay
// equal to the spring a limp ragdoll uses.
bool FighterLab::AllDrivesLimp() const {
    for (CharacterPartEntity* part : _fighter->CharacterRagdoll()->_jointParts) {
        engine::ConfigurableJoint* joint = part ? part->ConfigurableJoint() : nullptr;
        if (!joint) continue;
        if (joint->GetAngularXDrive().positionSpring != 25 || joint->GetAngularYZDrive().positionSpring != 25) return false;
    }
    return true;
}

void FighterLab::OnFixedStep() {
    ++_report.PhysicsSteps;
    CharacterRagdollController* ragdoll = _fighter->CharacterRagdoll();
    double t = engine::Time::GameTime();
    for (const FighterScenarioSteer& s : _scenario.Steer) {
        // The end is exclusive, so windows 1 to 2 and 2 to 3 don't both push at t = 2. Windows
        // that do overlap each add their force.
        if (t < s.From || t >= s.To) continue;
        // The player's push: the facing without its vertical part, times the step.
        glm::vec3 d = _fighter->CurrentForward() * engine::Time::DeltaTime();
        // Only a negative direction pushes backward; zero counts as forward.
        ragdoll->IdleForce(s.Direction < 0 ? -d : d);
        if (s.Up) ragdoll->StandUpForce(glm::vec3(0, 1, 0));
    }
    ApplyPushes(t);
    bool stepR = ragdoll->IsStepRight(), stepL = ragdoll->IsStepLeft();
    // Compares the leg with the last one in the sequence: R, L, L gives one right step, two left
    // steps and one repeat.
    auto started = [this](char leg) {
        if (!_report.StepSequence.empty() && _report.StepSequence.back() == leg) ++_report.StepRepeats;
        _report.StepSequence += leg;
        ++(leg == 'R' ? _report.StepsRight : _report.StepsLeft);
    };
    // Only the change from false to true counts, so a step flag held over ten physics steps is one
    // step.
    if (stepR && !_wasStepR) started('R');
    if (stepL && !_wasStepL) started('L');
    _wasStepR = stepR;
    _wasStepL = stepL;
}

void FighterLab::ApplyPushes(double t) {
    const float dt = engine::Time::DeltaTime();
    for (size_t i = 0; i < _scenario.Pushes.size() && i < _pushBodies.size(); ++i) {
        // The small tolerance keeps rounding from adding a step at the end: At 1, Seconds 0.1 and
        // a 0.02 s step push at 1.00 to 1.08, and not at 1.10 even if the clock reads a hair less.
        const FighterScenarioPush& push = _scenario.Pushes[i];
        // The steps whose start lies in [At, At + Seconds): Seconds / dt of them.
        if (!_pushBodies[i] || t < push.At || t >= push.At + push.Seconds - 1e-6) continue;
        // The direction is given in the fighter's own space and converted at each step, so the
        // push turns with the fighter.
        glm::vec3 d = _fighter->GetTransform()->TransformDirection(push.Direction);
        // Normalizing a zero vector would put NaN into the body.
        if (glm::length(d) < 1e-6f) continue;
        // Scaling by dt makes the total independent of the step length: a force of 200 over 0.1 s
        // is five impulses of 4, together 20.
        _pushBodies[i]->AddForce(glm::normalize(d) * push.Force * dt, engine::ForceMode::Impulse);
    }
}

// A hit is recorded even when its part is missing, then with Accepted false, so the report has an
// entry for each hit that came due.
void FighterLab::ApplyHit(const FighterScenarioHit& hit) {
    FighterLabHit result;
    result.At = engine::Time::GameTime();
    result.Strength = hit.Force * hit.ForceMultiplier;
    engine::Transform* part = _fighter->GetTransform()->Find(hit.Part);
    engine::Rigidbody* body = part ? part->GetSceneObject()->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body) {
        engine::Log::Error("Scenario " + _scenario.Name + ": Hits: the fighter has no body part " + hit.Part);
    } else {
        DamageInfo info;
        info.Force = hit.Force;
        info.ForceMultiplier = hit.ForceMultiplier;
        info.Damage = hit.Damage;
        info.ForceDirection = _fighter->GetTransform()->TransformDirection(hit.Direction);
        info.HitPoint = part->GetPosition();
        info.DamagedRigidbody = body;
        result.Accepted = _fighter->HealthComponent()->TryDamage(info);
        // Read straight after the damage call, so it shows only what the hit did at once; it is
        // also true if the fighter was already limp.
        result.KnockedOut = AllDrivesLimp();
    }
    _report.Hits.push_back(result);
}

void FighterLab::OnFrame() {
    // Hits are taken in list order and several can land in one frame. A hit listed after a later
    // one waits for it, so the list should be sorted by At.
    double t = engine::Time::GameTime();
    while (_nextHit < _scenario.Hits.size() && t >= _scenario.Hits[_nextHit].At) ApplyHit(_scenario.Hits[_nextHit++]);
    if (_nextNudge > 0 && t >= _nextNudge) {
        // Nudges reuse the range of the start push, so a scenario without StartPush gets nudges of
        // zero.
        float p = _scenario.StartPush;
        engine::Random& random = engine::Random::Default();
        _fighter->CharacterRagdoll()->AddForce({random.Range(-p, p), 0, random.Range(-p, p)});
        // Counted from the planned time, not from t, so the delay until the next frame doesn't add
        // up.
        _nextNudge += _scenario.NudgeEvery;
    }
}

bool FighterLab::StepFrame() {
    if (_finished || !_fighter || !_driver) return false;
    if (engine::Time::GameTime() >= _scenario.Seconds) return false;
    // A fixed step instead of the measured clock, so the run doesn't depend on the machine's
    // speed.
    _engine->GetRuntime().Tick(1.0 / 60.0);
    // Comes before the listener, which can then read a report and CSV that already include this
    // frame.
    Record();
    if (_listener) _listener(_report.Frames);
    return engine::Time::GameTime() < _scenario.Seconds;
}

void FighterLab::Record() {
    CharacterRagdollController* ragdoll = _fighter->CharacterRagdoll();
    double t = engine::Time::GameTime();
    ++_report.Frames;
    _report.GameSeconds = t;

    double height = RootHeight();
    bool fallen = ragdoll->IsFall() || height < kFallenHeight * _standHeight;
    if (!fallen) ++_notFallenFrames;
    else if (_report.FirstFallenAt < 0) _report.FirstFallenAt = t;

    bool limp = ragdoll->IsRagdollActive();
    if (limp && !_wasLimp) {
        // -1 marks the interval as open until the fighter stops being limp or Finish closes it.
        _report.LimpIntervals.push_back({t, -1});
        // A new knock-out drops the earlier recovery, so TimeToStand belongs to the last one.
        _recoveredAt = -1;
        _uprightSince = -1;
        _report.TimeToStand = -1;
    }
    if (!limp && _wasLimp) {
        _report.LimpIntervals.back().second = t;
        _recoveredAt = t;
    }
    _wasLimp = limp;
    // Example: limp until 3.0 and upright without a break from 3.8. At 4.3 the hold is met and
    // TimeToStand becomes 0.8; the hold itself isn't counted. A dip before then starts the wait
    // again.
    if (_recoveredAt >= 0 && _report.TimeToStand < 0) {
        bool upright = !ragdoll->IsFall() && height >= kUprightHeight * _standHeight;
        if (!upright) _uprightSince = -1;
        else if (_uprightSince < 0) _uprightSince = t;
        if (upright && t - _uprightSince >= kUprightHold) _report.TimeToStand = _uprightSince - _recoveredAt;
    }

    double along = AlongFacing();
    // Each mark is taken once, in the first frame at or after its time. A window from 1 to 3 has
    // its middle at 2.
    for (Window& w : _windows) {
        if (!w.started && t >= w.from) { w.started = true; w.startAlong = along; }
        if (!w.mid && t >= (w.from + w.to) / 2) { w.mid = true; w.midAlong = along; }
        if (!w.ended && t >= w.to) { w.ended = true; w.endAlong = along; }
    }

    double gap = 0;
    for (engine::Joint* joint : _joints) gap = std::max(gap, static_cast<double>(joint->GetAnchorGap()));
    if (!std::isfinite(gap)) _report.AnyNaN = true;
    _report.LargestJointGap = std::max(_report.LargestJointGap, gap);
    for (engine::Rigidbody* body : _bodies)
        if (!Finite(body->GetPosition()) || !Finite(body->GetVelocity())) _report.AnyNaN = true;

    engine::Rigidbody* main = ragdoll->MainBody();
    glm::vec3 root = _fighter->CenterPoint()->GetPosition();
    double speed = main ? glm::dot(main->GetVelocity(), _facing) : 0;
    const auto& parts = ragdoll->_jointParts;
    double comZ = ragdoll->_comPoint ? ragdoll->_comPoint->GetLocalPosition().z : 0;
    // The foot columns rely on fixed places in _jointParts, 6 and 9, so reordering that list
    // changes what they show. A short list or an empty slot writes 0.
    double footR = parts.size() > 6 && parts[6] ? parts[6]->GetTransform()->GetLocalPosition().z : 0;
    double footL = parts.size() > 9 && parts[9] ? parts[9]->GetTransform()->GetLocalPosition().z : 0;
    _csv += std::to_string(_report.Frames) + "," + Fixed(t) + "," + std::to_string(fallen) + "," +
            std::to_string(ragdoll->IsFall()) + "," + std::to_string(limp) + "," + std::to_string(ragdoll->IsKilled()) + "," +
            std::to_string(ragdoll->IsWalkingForward()) + "," + std::to_string(ragdoll->IsWalkingBackward()) + "," +
            std::to_string(ragdoll->IsStepRight()) + "," + std::to_string(ragdoll->IsStepLeft()) + "," + Fixed(root.x) + "," +
            Fixed(root.y) + "," + Fixed(root.z) + "," + Fixed(along) + "," + Fixed(speed) + "," + Fixed(comZ) + "," +
            Fixed(footR) + "," + Fixed(footL) + "," + Fixed(gap) + "\n";
}

// Works once; later calls leave the scores as they are.
void FighterLab::Finish() {
    if (_finished || !_fighter) return;
    _finished = true;
    double t = engine::Time::GameTime();
    // A fighter still limp at the end gets the end of the run as its interval's end, while
    // TimeToStand stays -1.
    if (!_report.LimpIntervals.empty() && _report.LimpIntervals.back().second < 0) _report.LimpIntervals.back().second = t;
    _report.NotFallenFraction = _report.Frames ? static_cast<double>(_notFallenFrames) / _report.Frames : 0;
    _report.DistanceAlongFacing = AlongFacing();
    _report.Drift = OverFloor();
    double speed = 0, late = 0;
    int counted = 0;
    for (Window& w : _windows) {
        if (!w.ended) { w.ended = true; w.endAlong = AlongFacing(); }
        double length = w.to - w.from;
        // An empty or reversed window would divide by zero or flip the sign, so it is left out of
        // the mean.
        if (length <= 0) continue;
        // Example: a 2 s window with positions 0.1, 0.4 and 1.1 m at start, middle and end gives
        // 0.5 m/s overall and 0.7 m/s for the second half.
        speed += (w.endAlong - w.startAlong) / length;
        late += (w.endAlong - w.midAlong) / (length / 2);
        ++counted;
    }
    if (counted) {
        // Signed speeds are averaged, so equal forward and backward windows cancel to 0.
        _report.SteerSpeed = speed / counted;
        _report.SteerSpeedLate = late / counted;
    }
    // The state at the end of the run, unlike KilledEvents, which counts the events during it.
    _report.Killed = _fighter->CharacterRagdoll()->IsKilled();
    _report.BalanceStopped = !_fighter->CharacterRagdoll()->IsEnabled();
}

const FighterLabReport& FighterLab::Run() {
    int errorsBefore = engine::Log::ErrorCount();
    while (StepFrame()) {
    }
    Finish();
    // Adds only the errors logged during the run; those from Start are not in this count.
    _report.Errors += engine::Log::ErrorCount() - errorsBefore;
    return _report;
}

int RunFighterScenario(const ScenarioOptions& options) {
    if (options.Scenario.empty()) {
        engine::Log::Error("No scenario named (give the name of a file in data/Scenarios)");
        return 2;
    }
    // Must come before the scenario is loaded, which happens before the lab creates its engine.
    if (!options.ContentDir.empty()) engine::Resources::SetDataRoot(options.ContentDir);
    int errorsBefore = engine::Log::ErrorCount();
    auto scenario = FighterScenario::Load(options.Scenario);
    if (!scenario) return 1;
    FighterLab lab(*scenario, options);
    bool started = lab.Start();
    // After a failed start the report is still written, holding whatever was filled in so far, and
    // the exit code is 1.
    FighterLabReport report = started ? lab.Run() : lab.Report();
    // Replaces the count from Run with one that also covers loading the scenario and Start.
    report.Errors = engine::Log::ErrorCount() - errorsBefore;
    int code = started ? 0 : 1;
    if (!options.ReportFile.empty()) {
        std::ofstream out(options.ReportFile, std::ios::binary);
        out << engine::JsonText::Write(report.ToJson(), 1) << "\n";
        // A file that could not be opened shows up here too. The CSV is still attempted
        // afterwards.
        if (!out) {
            engine::Log::Error("Can't write the report " + options.ReportFile);
            code = 1;
        }
    }
    std::string csv = options.CsvFile;
    // With neither a CSV nor a report name, no frame log is written.
    if (csv.empty() && !options.ReportFile.empty()) csv = std::filesystem::path(options.ReportFile).replace_extension(".csv").string();
    if (!csv.empty()) {
        std::ofstream out(csv, std::ios::binary);
        out << lab.Csv();
        if (!out) {
            engine::Log::Error("Can't write the frame log " + csv);
            code = 1;
        }
    }
    return code;
}
