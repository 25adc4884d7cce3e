// The frame loop's own cost and template instantiation, as figures.
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/data/Reflect.h"
#include "engine/data/Template.h"

#include <benchmark/benchmark.h>

namespace {
// Measures a frame over many small components, and the making of a 50-object tree from a JSON
// template or from a live object. Spinner is the load in each case: its Update turns the transform
// during the frame benchmark, and its reflected fields are what the tree benchmarks fill in or
// copy. Each benchmark creates its Runtime before any object.
class Spinner : public engine::Component {
    ENGINE_TYPE(Spinner, engine::Component)
public:
    float _speed = 90;
    engine::Transform* _target = nullptr;
    void Update() override { GetTransform()->Rotate({0, _speed * engine::Time::DeltaTime(), 0}); }
    void FixedUpdate() override { _accumulated += _speed; }
    // The template below sets its fields by these names, so a rename has to be made in both
    // places.
    static void Reflect(engine::Reflector<Spinner>& r) {
        r.Field("_speed", &Spinner::_speed).Field("_target", &Spinner::_target);
    }

private:
    float _accumulated = 0;
};
} // namespace
ENGINE_REGISTER(Spinner)

static void BM_FrameWithComponents(benchmark::State& state) {
    engine::Runtime runtime;
    const int count = static_cast<int>(state.range(0));
    // Ten items go under each group, so 1,000 makes 100 groups. Keep the arguments multiples of
    // ten: the division drops a remainder, while the counters use the full count.
    for (int i = 0; i < count / 10; ++i) {
        auto* parent = engine::SceneObject::Create("Group" + std::to_string(i));
        for (int j = 0; j < 10; ++j)
            engine::SceneObject::Create("Item", parent->GetTransform())->AddComponent<Spinner>();
    }
    // Keeps first-frame work out of the timing.
    runtime.Tick(1.0 / 60);
    for (auto _ : state) runtime.Tick(1.0 / 60);
    state.counters["components"] = count;
    // Inverted, the rate becomes time per component: a 20 us frame over 1,000 components gives 20
    // ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The root and 49 parts make the 50 objects; only the parts carry a Spinner.
static nlohmann::json FiftyObjectTemplate() {
    nlohmann::json root = {{"name", "Prop"}, {"components", nlohmann::json::array()}};
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 49; ++i)
        children.push_back({{"name", "Part" + std::to_string(i)},
                            {"position", {i * 0.1, 0, 0}},
                            {"components", {{{"type", "Spinner"}, {"fields", {{"_speed", i}, {"_target", {{"ref", "."}}}}}}}}});
    root["children"] = children;
    return root;
}

static void BM_Instantiate50ObjectTemplate(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Template t(FiftyObjectTemplate(), "bench template");
    for (auto _ : state) {
        engine::SceneObject* o = engine::Instantiate(t);
        benchmark::DoNotOptimize(o);
        // Teardown is kept off the clock, yet must happen in each iteration or the scene would
        // grow as the benchmark runs.
        state.PauseTiming();
        engine::DestroyImmediate(o);
        runtime.Tick(0); // frees destroyed objects
        state.ResumeTiming();
    }
    state.counters["objects"] = 50;
}
BENCHMARK(BM_Instantiate50ObjectTemplate)->Unit(benchmark::kMicrosecond);

static void BM_Copy50ObjectTree(benchmark::State& state) {
    engine::Runtime runtime;
    engine::Template t(FiftyObjectTemplate(), "bench template");
    // Stays alive throughout as the source of each copy; only the copies are destroyed.
    engine::SceneObject* original = engine::Instantiate(t);
    for (auto _ : state) {
        engine::SceneObject* o = engine::Instantiate(*original);
        benchmark::DoNotOptimize(o);
        state.PauseTiming();
        engine::DestroyImmediate(o);
        runtime.Tick(0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Copy50ObjectTree)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
