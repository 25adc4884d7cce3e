// Cost of whole headless duels in the test arena, bot against bot: physics,
// balance, attacks, weapons, bots and the runner's checks, from the arena's
// set-up to the first death. One iteration is one duel (seeds 1, 2, ...).
//   build/bench/duel_bench
// Counters: ns_per_body_step (wall time per simulated body per physics
// step) and simulated_per_wall (game seconds run per wall second).
#include "lab/DuelRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_HeadlessDuel(benchmark::State& state) {
    DuelRunOptions options;
    uint64_t seed = 1;
    double bodySteps = 0, gameSeconds = 0;
    long long steps = 0;
    for (auto _ : state) {
        DuelResult duel = RunHeadlessDuel(options, seed++);
        if (!duel.Ran) {
            state.SkipWithError("the duel could not be built");
            return;
        }
        bodySteps += static_cast<double>(duel.PhysicsSteps) * duel.Bodies;
        gameSeconds += duel.Seconds;
        steps += duel.PhysicsSteps;
    }
    state.counters["ns_per_body_step"] = benchmark::Counter(bodySteps * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["simulated_per_wall"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["physics_steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_HeadlessDuel)->Unit(benchmark::kMillisecond)->Iterations(24);

} // namespace

BENCHMARK_MAIN();
