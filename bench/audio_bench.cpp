// The audio output rendering one second with 32 looping 3D sounds playing around the listener (the rate is how many
// times faster than real time it renders), and the playback engine's per-frame pass over 32 sounds that follow
// moving targets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/SoundEffect.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int kSources = 32;

std::unique_ptr<engine::AudioClip> Tone() {
    std::vector<float> samples(engine::AudioOutput::kSampleRate);
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.2f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) /
                                                        engine::AudioOutput::kSampleRate));
    }
    return std::move(*engine::AudioClip::Create("tone", std::move(samples), 1, engine::AudioOutput::kSampleRate));
}

engine::Vector3 Around(int i, float radius) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSources;
    return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
}

void Fresh() {
    engine::Log::SetConsole(false);
    engine::ProcessState::ResetAll();
    engine::Engine::Get().scenes().CreateScene("Bench", -1);
    engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
}

void RenderOneSecond(benchmark::State& state) {
    Fresh();
    const auto clip = Tone();
    for (int i = 0; i < kSources; ++i) {
        engine::SceneObject* object = engine::SceneObject::Create("Source");
        object->transform().SetPosition(Around(i, 4.0f));
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetClip(clip.get());
        source->loop = true;
        source->spatialBlend = 1.0f;
        source->Play();
    }
    engine::AudioOutput::SetCapturing(false);
    if (!engine::AudioOutput::available()) state.SkipWithError("no audio output");
    for (auto _ : state)
        engine::AudioOutput::Render(engine::AudioOutput::kSampleRate);
    // Seconds rendered per second of work: how many times faster than real time.
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    engine::ProcessState::ResetAll();
}
BENCHMARK(RenderOneSecond)->Unit(benchmark::kMillisecond);

void PoolPassFollowing32(benchmark::State& state) {
    Fresh();
    engine::SceneObject* object = engine::SceneObject::Create("Audio");
    auto* audio = object->AddComponent<vexa::Audio>();
    auto* playback = object->AddComponent<vexa::AudioPlayback>();
    audio->SetPlaybackModule(playback);
    vexa::SoundSettings3D settings;
    settings.EnableAirAbsorption = true;
    vexa::SoundEffect effect;
    effect.SetName("Engine");
    const auto clip = Tone();
    effect.clips.push_back(clip.get());
    effect.loop = true;
    effect.soundSettings3D = &settings;
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < kSources; ++i) {
        targets.push_back(&engine::SceneObject::Create("Target")->transform());
        targets.back()->SetPosition(Around(i, 3.0f));
        audio->Playback()->Play3D(&effect, targets.back());
    }
    vexa::SoundEffectManager& manager = *playback->soundEffectManager();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (int i = 0; i < kSources; ++i)
            targets[i]->SetPosition(Around(i, 3.0f + std::sin(t)));
        manager.UpdatePools();
    }
    engine::ProcessState::ResetAll();
}
BENCHMARK(PoolPassFollowing32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
