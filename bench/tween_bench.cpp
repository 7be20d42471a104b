// Frame cost of 10,000 running tweens: floats, transform vectors and sequences, all looping so none ends.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int kFloats = 5000;
constexpr int kVectors = 3000;
constexpr int kSequences = 2000;  // each holds two tweens and a callback

struct Scene {
    std::vector<float> values = std::vector<float>(kFloats + 2 * kSequences, 0.0f);
    int calls = 0;
};

void Populate(Scene& scene) {
    using engine::Ease;
    using engine::LoopType;
    using engine::Tweens;
    for (int i = 0; i < kFloats; ++i) {
        float* v = &scene.values[static_cast<size_t>(i)];
        Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + 0.0001f * static_cast<float>(i))
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(i % 2 == 0 ? Ease::InOutSine : Ease::OutBack);
    }
    for (int i = 0; i < kVectors; ++i) {
        engine::Transform& t = engine::SceneObject::Create("Mover")->transform();
        engine::TransformTweens::LocalMove(t, {1.0f, 2.0f, 3.0f}, 0.75f).SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < kSequences; ++i) {
        float* a = &scene.values[static_cast<size_t>(kFloats + 2 * i)];
        float* b = a + 1;
        int* calls = &scene.calls;
        engine::Sequence s = Tweens::NewSequence();
        s.Append(Tweens::To([a] { return *a; }, [a](float x) { *a = x; }, 1.0f, 0.3f))
            .Join(Tweens::To([b] { return *b; }, [b](float x) { *b = x; }, 2.0f, 0.4f))
            .AppendCallback([calls] { ++*calls; })
            .SetLoops(-1, LoopType::Restart);
    }
}

void FrameWith10kTweens(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);
    Scene scene;
    Populate(scene);
    e.Tick(1.0 / 60.0);  // starts: start values are read once
    for (auto _ : state) {
        e.Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(scene.values.data());
    }
    state.counters["tweens"] = engine::Tweens::ActiveCount();
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * engine::Tweens::ActiveCount(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ProcessState::ResetAll();
}
BENCHMARK(FrameWith10kTweens)->Unit(benchmark::kMicrosecond);

// The same frame with the objects but no tweens, to show what the tweens themselves cost.
void FrameWithoutTweens(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);
    for (int i = 0; i < kVectors; ++i)
        engine::SceneObject::Create("Mover");
    e.Tick(1.0 / 60.0);
    for (auto _ : state)
        e.Tick(1.0 / 60.0);
    engine::ProcessState::ResetAll();
}
BENCHMARK(FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
