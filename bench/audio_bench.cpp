// One second of output rendered with 32 looping 3D sources around the listener, some muffled and in a reverb zone:
// the "x real time" counter is how many seconds of sound one second of work renders.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

void RenderOneSecond(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Get().scenes().CreateScene("Bench", -1);
    engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
    if (state.range(0) != 0) engine::SceneObject::Create("Zone")->AddComponent<engine::AudioReverbZone>();
    std::vector<float> tone(24000);
    for (size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            0.2f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / 48000.0));
    }
    auto clip = engine::AudioClip::Create("tone", std::move(tone), 1, 48000);
    if (!clip) {
        state.SkipWithError("no clip");
        return;
    }
    for (int i = 0; i < 32; ++i) {
        auto* object = engine::SceneObject::Create("Source");
        const double angle = 2.0 * std::numbers::pi * i / 32.0;
        object->transform().SetPosition(
            {static_cast<float>(8.0 * std::cos(angle)), 0.0f, static_cast<float>(8.0 * std::sin(angle))});
        if (i % 4 == 0) object->AddComponent<engine::AudioLowPassFilter>()->cutoffFrequency = 1500.0f;
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(clip->get());
        source->loop = true;
        source->spatialBlend = 1.0f;
        source->pitch = 0.8f + 0.02f * static_cast<float>(i);
        source->Play();
    }
    for (auto _ : state)
        engine::AudioOutput::Render(engine::AudioOutput::kSampleRate);
    state.counters["x real time"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::ProcessState::ResetAll();
}

}  // namespace

BENCHMARK(RenderOneSecond)->Arg(0)->Arg(1)->ArgName("reverb")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
