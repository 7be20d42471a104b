// Frame cost of 10,000 running tweens: floats, transform vectors and sequences, all looping so none ends; beside it
// the same values eased by a bare loop over plain arrays, the floor for what the tweens do, and the two in turns.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bench/support/InTurns.h"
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

// The same values, starts, ends, eases, lengths and loops as Populate's tweens, eased by hand: a float per entry
// written straight into its slot, the vectors through the transforms, and each sequence's two floats with its
// callback at the end of every loop.
class BareEasing {
public:
    // Makes its own movers in the current scene.
    BareEasing() {
        for (int i = 0; i < kFloats; ++i) {
            floats_.push_back({&scene_.values[static_cast<size_t>(i)], 0.0f, 1.0f,
                               0.5f + 0.0001f * static_cast<float>(i), i % 2 == 0 ? Ease::InOutSine : Ease::OutBack,
                               0.0});
        }
        for (int i = 0; i < kVectors; ++i) {
            engine::Transform& t = engine::SceneObject::Create("Mover")->transform();
            vectors_.push_back({&t, t.localPosition(), {1.0f, 2.0f, 3.0f}, 0.0});
        }
        for (int i = 0; i < kSequences; ++i) {
            float* a = &scene_.values[static_cast<size_t>(kFloats + 2 * i)];
            sequences_.push_back({a, a + 1, 0.0});
        }
    }

    int count() const { return static_cast<int>(floats_.size() + vectors_.size() + sequences_.size()); }

    void Pass(double dt) {
        const Ease unset = Easing::Resolve(Ease::Unset);
        for (Eased& f : floats_) {
            f.elapsed += dt;
            const float e = Easing::Evaluate(f.ease, Yoyo(f.elapsed, f.duration));
            *f.value = f.start + (f.end - f.start) * e;
        }
        for (Moved& m : vectors_) {
            m.elapsed += dt;
            const float e = Easing::Evaluate(unset, Yoyo(m.elapsed, 0.75));
            m.transform->SetLocalPosition(m.start + (m.end - m.start) * e);
        }
        for (Sequenced& q : sequences_) {
            q.elapsed += dt;
            if (q.elapsed >= 0.4) {
                // Both reach their ends, the callback runs, and the loop starts over.
                *q.a = 1.0f;
                *q.b = 2.0f;
                ++scene_.calls;
                q.elapsed -= 0.4;
            }
            *q.a = Easing::Evaluate(unset, static_cast<float>(std::min(q.elapsed / 0.3, 1.0)));
            *q.b = 2.0f * Easing::Evaluate(unset, static_cast<float>(q.elapsed / 0.4));
        }
        benchmark::DoNotOptimize(scene_.values.data());
        benchmark::DoNotOptimize(scene_.calls);
    }

private:
    using Ease = engine::Ease;
    using Easing = engine::Easing;
    struct Eased {
        float* value;
        float start;
        float end;
        float duration;
        Ease ease;
        double elapsed;
    };
    struct Moved {
        engine::Transform* transform;
        engine::Vector3 start;
        engine::Vector3 end;
        double elapsed;
    };
    struct Sequenced {
        float* a;
        float* b;
        double elapsed;
    };

    // A yoyo loop's time, turned round on its odd loops.
    static float Yoyo(double elapsed, double duration) {
        const double loops = elapsed / duration;
        const double whole = std::floor(loops);
        const double t = loops - whole;
        return static_cast<float>(static_cast<long long>(whole) % 2 == 0 ? t : 1.0 - t);
    }

    Scene scene_;
    std::vector<Eased> floats_;
    std::vector<Moved> vectors_;
    std::vector<Sequenced> sequences_;
};

void BareEasingLoop(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    BareEasing bare;
    for (auto _ : state)
        bare.Pass(1.0 / 60.0);
    state.counters["tweens"] = bare.count();
    state.counters["ns_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * bare.count(),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ProcessState::ResetAll();
}
BENCHMARK(BareEasingLoop)->Unit(benchmark::kMicrosecond);

// A frame of the 10,000 tweens and a pass of the bare loop in turns, each timed on its own: `ratio` is the tweens'
// frame over the loop's pass (the frame's own cost without tweens is under a microsecond).
void TweensOverBareLoop(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine& e = engine::Engine::Instance();
    e.scenes().CreateScene("Bench", -1);
    Scene scene;
    Populate(scene);
    BareEasing bare;
    e.Tick(1.0 / 60.0);
    vexa::bench::InTurns turns;
    for (auto _ : state) {
        turns.Run(
            [&] {
                e.Tick(1.0 / 60.0);
                benchmark::DoNotOptimize(scene.values.data());
            },
            [&bare] { bare.Pass(1.0 / 60.0); });
    }
    turns.Report(state, "tweens", "loop");
    engine::ProcessState::ResetAll();
}
BENCHMARK(TweensOverBareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
