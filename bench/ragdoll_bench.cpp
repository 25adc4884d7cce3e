// Cost of one frame of a fighter from data/ in the lab arena: the balance
// every frame, the gait every physics step and the physics of its 15 bodies.
//   build/bench/ragdoll_bench
#include "lab/FighterLab.h"

#include "engine/log/Log.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

/// A lab long enough for any number of iterations: the scenario is run over
/// again when its time is up.
void FighterFrames(benchmark::State& state, const char* name) {
    auto scenario = FighterScenario::Load(name);
    if (!scenario) {
        state.SkipWithError("scenario missing");
        return;
    }
    ScenarioOptions options;
    options.Scenario = name;
    auto lab = std::make_unique<FighterLab>(*scenario, options);
    lab->Start();
    for (auto _ : state) {
        if (!lab->StepFrame()) {
            state.PauseTiming();
            lab = std::make_unique<FighterLab>(*scenario, options);
            lab->Start();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FighterStandingFrame(benchmark::State& state) { FighterFrames(state, "Idle"); }
void BM_FighterWalkingFrame(benchmark::State& state) { FighterFrames(state, "PushForward"); }
void BM_FighterKnockedOutFrame(benchmark::State& state) { FighterFrames(state, "DoubleHit"); }

BENCHMARK(BM_FighterStandingFrame);
BENCHMARK(BM_FighterWalkingFrame);
BENCHMARK(BM_FighterKnockedOutFrame);

} // namespace

BENCHMARK_MAIN();
