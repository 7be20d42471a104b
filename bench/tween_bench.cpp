// Frame cost of 10,000 running tweens: floats, transform vectors and sequences, all looping so none ends; beside it
// the same values eased by a bare loop over plain arrays, the floor for what the tweens do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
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
    engine::Engine& e = engine::Engine::Get();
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
    engine::Engine& e = engine::Engine::Get();
    e.scenes().CreateScene("Bench", -1);
    for (int i = 0; i < kVectors; ++i)
        engine::SceneObject::Create("Mover");
    e.Tick(1.0 / 60.0);
    for (auto _ : state)
        e.Tick(1.0 / 60.0);
    engine::ProcessState::ResetAll();
}
BENCHMARK(FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

// The same values, starts, ends, eases, lengths and loops as Populate's tweens, eased by hand: a float per entry
// written straight into its slot, the vectors through the transforms, and each sequence's two floats with its
// callback at the end of every loop.
void BareEasingLoop(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Get().scenes().CreateScene("Bench", -1);
    using engine::Ease;
    using engine::Easing;
    struct Eased {
        float* value;
        float start;
        float end;
        float duration;
        Ease ease;
        double elapsed;
    };
    Scene scene;
    std::vector<Eased> floats;
    for (int i = 0; i < kFloats; ++i) {
        floats.push_back({&scene.values[static_cast<size_t>(i)], 0.0f, 1.0f, 0.5f + 0.0001f * static_cast<float>(i),
                          i % 2 == 0 ? Ease::InOutSine : Ease::OutBack, 0.0});
    }
    struct Moved {
        engine::Transform* transform;
        engine::Vector3 start;
        engine::Vector3 end;
        double elapsed;
    };
    std::vector<Moved> vectors;
    for (int i = 0; i < kVectors; ++i) {
        engine::Transform& t = engine::SceneObject::Create("Mover")->transform();
        vectors.push_back({&t, t.localPosition(), {1.0f, 2.0f, 3.0f}, 0.0});
    }
    struct Sequenced {
        float* a;
        float* b;
        double elapsed;
    };
    std::vector<Sequenced> sequences;
    for (int i = 0; i < kSequences; ++i) {
        float* a = &scene.values[static_cast<size_t>(kFloats + 2 * i)];
        sequences.push_back({a, a + 1, 0.0});
    }
    // A yoyo loop's time, turned round on its odd loops.
    auto yoyo = [](double elapsed, double duration) {
        const double loops = elapsed / duration;
        const double whole = std::floor(loops);
        const double t = loops - whole;
        return static_cast<float>(static_cast<long long>(whole) % 2 == 0 ? t : 1.0 - t);
    };
    const double dt = 1.0 / 60.0;
    const Ease unset = Easing::Resolve(Ease::Unset);
    for (auto _ : state) {
        for (Eased& f : floats) {
            f.elapsed += dt;
            const float e = Easing::Evaluate(f.ease, yoyo(f.elapsed, f.duration));
            *f.value = f.start + (f.end - f.start) * e;
        }
        for (Moved& m : vectors) {
            m.elapsed += dt;
            const float e = Easing::Evaluate(unset, yoyo(m.elapsed, 0.75));
            m.transform->SetLocalPosition(m.start + (m.end - m.start) * e);
        }
        for (Sequenced& s : sequences) {
            s.elapsed += dt;
            if (s.elapsed >= 0.4) {
                // Both reach their ends, the callback runs, and the loop starts over.
                *s.a = 1.0f;
                *s.b = 2.0f;
                ++scene.calls;
                s.elapsed -= 0.4;
            }
            *s.a = Easing::Evaluate(unset, static_cast<float>(std::min(s.elapsed / 0.3, 1.0)));
            *s.b = 2.0f * Easing::Evaluate(unset, static_cast<float>(s.elapsed / 0.4));
        }
        benchmark::DoNotOptimize(scene.values.data());
        benchmark::DoNotOptimize(scene.calls);
    }
    const auto count = static_cast<double>(floats.size() + vectors.size() + sequences.size());
    state.counters["tweens"] = count;
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BareEasingLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
