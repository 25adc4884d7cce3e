// Cost of the tween service per frame: TweenManager::Update with many tweens
// running, the churn of short tweens made and finished every frame, and
// sequences. Figures: time per Update and tweens advanced per second.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {
// A fixed step in seconds, so the tweens advance alike on a fast and a slow machine.
constexpr float kFrame = 1.0f / 60.0f;

// loops: -1 endless yoyo of ~0.5 s passes; 1 one long pass that outlasts the run.
void UpdateFloats(benchmark::State& state, Ease ease, int loops) {
    // The manager is shared by the whole process; tweens left from elsewhere would be timed too.
    TweenManager::Clear();
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown, because the tweens below keep raw pointers to its elements.
    std::vector<float> values(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        float* v = &values[static_cast<size_t>(i)];
        // Looping tweens last from 0.5 s to 0.999 s (i % 500 = 499), so their passes end on
        // different frames and not all at once. The single pass of 1e6 s would take 60 million
        // updates to finish.
        const float duration = loops < 0 ? 0.5f + 0.001f * static_cast<float>(i % 500) : 1e6f;
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration)
            .SetEase(ease)
            .SetLoops(loops, LoopType::Yoyo);
    }
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    // The library multiplies the count by the iterations and divides by the time: 10000 tweens at
    // 500 us per Update give 20 million per second.
    state.counters["tweens/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    // The setters point into values, so the tweens must go before the vector does.
    TweenManager::Clear();
}

void BM_UpdateFloatTweensOnce(benchmark::State& state) { UpdateFloats(state, Ease::OutQuad, 1); }
void BM_UpdateFloatTweensLooping(benchmark::State& state) { UpdateFloats(state, Ease::Linear, -1); }
// Differs from the looping run above only in the ease, so the gap between the two is the price of
// OutElastic over Linear.
void BM_UpdateFloatTweensOutElastic(benchmark::State& state) { UpdateFloats(state, Ease::OutElastic, -1); }

void BM_UpdateVec3AndQuatTweens(benchmark::State& state) {
    TweenManager::Clear();
    const int count = static_cast<int>(state.range(0));
    struct Body {
        glm::vec3 position{0.0f};
        // glm takes w first, so this is the identity rotation.
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    // Each body carries two tweens, so 10000 becomes 5000 bodies. The vector keeps its size
    // because the tweens hold pointers to its elements.
    std::vector<Body> bodies(static_cast<size_t>(count / 2));
    for (Body& b : bodies) {
        Body* p = &b;
        Tween::To([p] { return p->position; }, [p](glm::vec3 v) { p->position = v; }, glm::vec3(1, 2, 3), 1.0f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
        Tween::To([p] { return p->rotation; }, [p](glm::quat q) { p->rotation = q; },
                  glm::angleAxis(2.0f, glm::vec3(0, 1, 0)), 1.0f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(bodies.data());
    }
    // Counts the tweens really made, which for an odd argument is one less than count.
    state.counters["tweens/s"] = benchmark::Counter(static_cast<double>(bodies.size() * 2),
                                                    benchmark::Counter::kIsIterationInvariantRate);
    TweenManager::Clear();
}

// Hit flashes and damage numbers: short tweens made and finished all the time.
void BM_ChurnShortTweens(benchmark::State& state) {
    TweenManager::Clear();
    const int perFrame = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(perFrame), 0.0f);
    int completed = 0;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            float* v = &values[static_cast<size_t>(i)];
            // A tween of 0.1 s lives about 6 frames, so several tweens write to the same slot at
            // once; only the cost matters here, not the value. With 100 per frame roughly 600 are
            // alive once the run has settled.
            Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.1f).OnComplete([&completed] {
                ++completed;
            });
        }
        TweenManager::Update(kFrame, kFrame);
    }
    benchmark::DoNotOptimize(completed);
    // Has to be read before Clear empties the manager.
    state.counters["live"] = TweenManager::ActiveCount();
    state.counters["created/s"] =
        benchmark::Counter(static_cast<double>(perFrame), benchmark::Counter::kIsIterationInvariantRate);
    // Tweens still alive hold references to completed and pointers into values, both local to this
    // function.
    TweenManager::Clear();
}

void BM_UpdateSequences(benchmark::State& state) {
    TweenManager::Clear();
    const int count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<size_t>(count) * 3, 0.0f);
    int callbacks = 0;
    for (int i = 0; i < count; ++i) {
        // Each sequence owns three neighbouring floats, one for each of its tweens.
        float* v = &values[static_cast<size_t>(i) * 3];
        // The inner lambdas copy the pointer p, so the tweens do not depend on this helper after
        // it returns.
        auto to = [](float* p, float end, float d) {
            return Tween::To([p] { return *p; }, [p](float x) { *p = x; }, end, d);
        };
        SequenceHandle seq = Tween::Sequence();
        // The 0.2 s tween runs beside the 0.3 s one, the callback follows them, and the 0.4 s
        // tween comes last: one pass takes 0.7 s, about 42 frames.
        seq.Append(to(v, 1.0f, 0.3f))
            .Join(to(v + 1, 1.0f, 0.2f))
            .AppendCallback([&callbacks] { ++callbacks; })
            .Append(to(v + 2, 1.0f, 0.4f))
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    benchmark::DoNotOptimize(callbacks);
    state.counters["sequences/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
    // Drops the endless sequences while callbacks and values, which they refer to, still exist.
    TweenManager::Clear();
}
} // namespace

// Two sizes show whether the cost per tween stays the same as the number grows.
BENCHMARK(BM_UpdateFloatTweensOnce)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFloatTweensLooping)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateFloatTweensOutElastic)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateVec3AndQuatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChurnShortTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
// 1000 sequences hold 3000 tweens, so compare per tween and not per sequence with the runs above.
BENCHMARK(BM_UpdateSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
