// Cost of the animators per frame: fighters posed through 12 joint targets
// (48 curves each) with two events a pass, screens cross-fading between two
// clips, and the update of a rig whose clip only fires events. Figures: time
// per frame for N animators, animators and curves per second.
#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

using namespace engine;

namespace {

// Times the engine's frame tick over scenes full of animators whose controllers are written as
// JSON text and built in memory. Each benchmark makes a Runtime, builds one controller that its
// animators share, creates the objects, runs three untimed frames and then times one Tick of 1/60
// s per iteration. Curves reach the joints through a property group registered during static
// initialisation, and events end up in a counter on the animator's own object.
constexpr double kFrame = 1.0 / 60.0;
// Sets both the curve paths J0 to J11 and the child objects of those names, so the two stay in
// step. Four curves a joint give 12 * 4 = 48 per fighter.
constexpr int kJoints = 12;

struct BenchJoint : Component {
    // glm::quat takes w first, so this is the identity rotation.
    glm::quat target{1, 0, 0, 0};
};

struct BenchEvents : Component, IAnimationEventReceiver {
    long long count = 0;
    bool OnAnimationEvent(const AnimationEvent&) override {
        ++count;
        return true;
    }
};

// Runs before main, so the group is known by the time a controller names BenchJoint curves. The
// returned true only gives the constant something to hold.
const bool g_registered = [] {
    // The letters fix the component order: a curve on "targetRotation.w" is the fourth value of
    // the vec4. The getter therefore packs x, y, z, w, and the setter moves w back to the front
    // for glm::quat's constructor.
    AnimatableProperties::RegisterGroup<BenchJoint>(
        "targetRotation", "xyzw", [](const BenchJoint& j) { return glm::vec4(j.target.x, j.target.y, j.target.z, j.target.w); },
        [](BenchJoint& j, const glm::vec4& v) { j.target = glm::quat(v.w, v.x, v.y, v.z); });
    return true;
}();

// Makes three keys, a at the start, b half way and a again at the end, so a looping clip joins
// without a jump. Keys(0.8f, 0, 0.3f) puts 0 at 0 s, 0.3 at 0.4 s and 0 at 0.8 s.
std::string Keys(float length, float a, float b) {
    return R"({"keys": [{"time": 0, "value": )" + std::to_string(a) + R"(}, {"time": )" + std::to_string(length / 2) +
           R"(, "value": )" + std::to_string(b) + R"(}, {"time": )" + std::to_string(length) + R"(, "value": )" +
           std::to_string(a) + "}]}";
}

// `fields` is pasted in as it stands, so it must be a complete JSON object with its own braces.
// Malformed text makes the parse throw; an asset of another type comes back as null from the cast.
std::shared_ptr<AnimatorController> Build(const std::string& fields) {
    auto doc = nlohmann::json::parse(R"({"type": "AnimatorController", "fields": )" + fields + "}");
    return std::dynamic_pointer_cast<AnimatorController>(Resources::BuildAsset(doc, "bench.json", &AnimatorController::StaticType()));
}

// One looping state with a curve for each joint and quaternion component. The 0.8 given to Keys
// has to match the clip's length below, and both event times must lie inside it.
std::shared_ptr<AnimatorController> FighterController() {
    std::string curves;
    for (int j = 0; j < kJoints; ++j)
        for (char c : std::string("xyzw"))
            curves += (curves.empty() ? "" : ",") + std::string(R"({"path": "J)") + std::to_string(j) +
                      R"(", "type": "BenchJoint", "property": "targetRotation.)" + c + R"(", "curve": )" +
                      Keys(0.8f, c == 'w' ? 1.0f : 0.0f, 0.3f) + "}";
    // The state takes its speed from a parameter, so animators sharing this controller can still
    // play at different rates.
    return Build(R"({"parameters": [{"name": "SpeedAnimation", "type": "Float", "defaultFloat": 1}],
        "layers": [{"states": [{"name": "Attack", "speedParameter": "SpeedAnimation",
            "clip": {"type": "AnimationClip", "fields": {"length": 0.8, "loop": true, "curves": [)" + curves + R"(],
                "events": [{"time": 0.2, "functionName": "StartAttack"}, {"time": 0.7, "functionName": "FinishAttack"}]}}}]}]})");
}

std::shared_ptr<AnimatorController> ScreenController() {
    // The position curve reuses b as its peak: A rises from 0 to 1.1 and B from 0 to 1. Each clip
    // holds three curves, the number the benchmark reports per screen.
    auto clip = [](float a, float b) {
        return R"({"type": "AnimationClip", "fields": {"length": 0.5, "loop": true, "curves": [
            {"path": "", "type": "Transform", "property": "localScale.x", "curve": )" + Keys(0.5f, a, b) + R"(},
            {"path": "", "type": "Transform", "property": "localScale.y", "curve": )" + Keys(0.5f, a, b) + R"(},
            {"path": "", "type": "Transform", "property": "localPosition.y", "curve": )" + Keys(0.5f, 0, b) + "}]}}";
    };
    // A and B hand over to each other every pass with a quarter-second fade.
    return Build(R"({"layers": [{"states": [
        {"name": "A", "clip": )" + clip(1, 1.1f) + R"(, "transitions": [{"to": "B", "hasExitTime": true, "exitTime": 0.5, "duration": 0.25}]},
        {"name": "B", "clip": )" + clip(0.9f, 1) + R"(, "transitions": [{"to": "A", "hasExitTime": true, "exitTime": 0.5, "duration": 0.25}]}]}]})");
}

// state.range(0) must be the animator count here, as the rate below relies on it.
void RunFrames(benchmark::State& state, Runtime& runtime, long long curvesPerFrame) {
    runtime.Run(3, kFrame); // bind and settle
    for (auto _ : state) runtime.Tick(kFrame);
    // This counter kind multiplies the value by the iterations and divides by the elapsed time, so
    // it is given the amount for one frame.
    state.counters["animators/s"] =
        benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["curves/s"] = benchmark::Counter(static_cast<double>(curvesPerFrame), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FightersPosedThroughJointTargets(benchmark::State& state) {
    Runtime runtime;
    auto controller = FighterController();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* fighter = SceneObject::Create("Fighter");
        // The joints sit directly under the fighter because the curve paths are bare names such as
        // "J3".
        for (int j = 0; j < kJoints; ++j) SceneObject::Create("J" + std::to_string(j), fighter->GetTransform())->AddComponent<BenchJoint>();
        fighter->AddComponent<BenchEvents>();
        auto* a = fighter->AddComponent<Animator>();
        a->SetController(controller);
        // Speeds run from 1.00 to 1.06 and repeat every seven fighters, so neighbours drift apart
        // instead of firing their events in the same frames.
        a->SetFloat("SpeedAnimation", 1.0f + 0.01f * static_cast<float>(i % 7));
    }
    RunFrames(state, runtime, static_cast<long long>(count) * kJoints * 4);
}

void BM_ScreensCrossFading(benchmark::State& state) {
    Runtime runtime;
    auto controller = ScreenController();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* a = SceneObject::Create("Widget")->AddComponent<Animator>();
        a->updateMode = AnimatorUpdateMode::UnscaledTime;
        a->SetController(controller);
    }
    // Counts the three curves of one clip per screen, also during a fade: 200 screens give 600 a
    // frame.
    RunFrames(state, runtime, static_cast<long long>(count) * 3);
}

// Keeps its own loop instead of calling RunFrames, because the event count has to be read between
// the warm-up and the timed frames.
void BM_EventsOnlyShortLoop(benchmark::State& state) {
    // A 0.05 s loop with four events at 4x speed: 1.33 passes, about 5 events a frame per animator.
    Runtime runtime;
    auto controller = Build(R"({"layers": [{"states": [{"name": "S", "clip": {"type": "AnimationClip", "fields": {
        "length": 0.05, "loop": true, "events": [{"time": 0, "functionName": "E"}, {"time": 0.0125, "functionName": "E"},
        {"time": 0.025, "functionName": "E"}, {"time": 0.0375, "functionName": "E"}]}}}]}]})");
    const int count = static_cast<int>(state.range(0));
    BenchEvents* first = nullptr;
    for (int i = 0; i < count; ++i) {
        auto* o = SceneObject::Create("Ticker");
        auto* events = o->AddComponent<BenchEvents>();
        // One counter stands for all, since the tickers share the clip and the speed.
        if (!first) first = events;
        auto* a = o->AddComponent<Animator>();
        a->speed = 4;
        a->SetController(controller);
    }
    runtime.Run(3, kFrame);
    // Read after the warm-up, so its events stay out of the average.
    long long before = first->count;
    for (auto _ : state) runtime.Tick(kFrame);
    state.counters["events/frame/animator"] =
        static_cast<double>(first->count - before) / static_cast<double>(state.iterations());
    state.counters["animators/s"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_FightersPosedThroughJointTargets)->Arg(2)->Arg(20)->Arg(200);
BENCHMARK(BM_ScreensCrossFading)->Arg(20)->Arg(200);
// The count must be at least 1, because `first` is read without a check.
BENCHMARK(BM_EventsOnlyShortLoop)->Arg(20)->Arg(200);

BENCHMARK_MAIN();
