// Cost of whole headless duels in the test arena, bot against bot: physics,
// balance, attacks, weapons, bots and the runner's checks, from the arena's
// set-up to the first death. One iteration is one duel (seeds 1, 2, ...).
//   build/bench/duel_bench
// Counters: ns_per_body_step (wall time per simulated body per physics
// step) and simulated_per_wall (game seconds run per wall second).
//
// BM_DuelOverRawBullet runs each duel and then the same bodies and joint
// constraints copied into a plain Bullet world (with the joint projection)
// for as many steps; `duel_over_raw` is the whole duel's cost over that raw
// scene's, both in this thread's CPU time and in the same iteration, so a
// loaded machine touches both alike.
#include "RawBulletScene.h"
#include "lab/DuelRunner.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>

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

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_DuelOverRawBullet(benchmark::State& state) {
    uint64_t seed = 1;
    double duelSeconds = 0, rawSeconds = 0, duelBodySteps = 0, rawBodySteps = 0;
    for (auto _ : state) {
        std::unique_ptr<bench::RawBulletScene> raw;
        DuelRunOptions options;
        options.OnStarted = [&](engine::Runtime& runtime) { raw = std::make_unique<bench::RawBulletScene>(runtime, true); };
        double t0 = ThreadCpuSeconds();
        DuelResult duel = RunHeadlessDuel(options, seed++);
        double t1 = ThreadCpuSeconds();
        if (!duel.Ran || !raw) {
            state.SkipWithError("the duel could not be built");
            return;
        }
        for (long long i = 0; i < duel.PhysicsSteps; ++i) raw->StepOnce();
        double t2 = ThreadCpuSeconds();
        duelSeconds += t1 - t0;
        rawSeconds += t2 - t1;
        duelBodySteps += static_cast<double>(duel.PhysicsSteps) * duel.Bodies;
        rawBodySteps += static_cast<double>(duel.PhysicsSteps) * static_cast<double>(raw->bodies.size());
    }
    // Per body-step, so pellets and weapons the duel adds on the way count fairly.
    double duelPer = duelBodySteps > 0 ? duelSeconds / duelBodySteps : 0;
    double rawPer = rawBodySteps > 0 ? rawSeconds / rawBodySteps : 0;
    state.counters["duel_cpu_ns_per_body_step"] = duelPer * 1e9;
    state.counters["raw_cpu_ns_per_body_step"] = rawPer * 1e9;
    state.counters["duel_over_raw"] = rawPer > 0 ? duelPer / rawPer : 0;
}

BENCHMARK(BM_DuelOverRawBullet)->Unit(benchmark::kMillisecond)->Iterations(12);

} // namespace

BENCHMARK_MAIN();
