// One second of output rendered with 32 looping 3D sources around the listener, some muffled and in a reverb zone:
// the "x real time" counter is how many seconds of sound one second of work renders. Beside it, the playback
// engine's per-frame pass over 32 sounds that follow moving targets, and one sound-effect request through the whole
// pipeline.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

void RenderOneSecond(benchmark::State& state) {
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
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

engine::Vector3 Around(int i, float radius) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 32.0f;
    return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
}

// A fresh world with a listener and the audio singleton with its playback module, as the start-up scene has them.
struct Playback {
    vexa::Audio* audio;
    vexa::AudioPlayback* module;
};
Playback StartPlayback() {
    engine::Log::SetConsole(false);
    engine::ProcessState::ResetAll();
    engine::Engine::Instance().scenes().CreateScene("Bench", -1);
    engine::SceneObject::Create("Listener")->AddComponent<engine::AudioListener>();
    engine::SceneObject* object = engine::SceneObject::Create("Audio");
    auto* audio = object->AddComponent<vexa::Audio>();
    auto* playback = object->AddComponent<vexa::AudioPlayback>();
    audio->SetPlaybackModule(playback);
    return {audio, playback};
}

void PoolPassFollowing32(benchmark::State& state) {
    const auto [audio, playback] = StartPlayback();
    auto clip = engine::AudioClip::Create("tone", std::vector<float>(48000, 0.1f), 1, 48000);
    if (!clip) {
        state.SkipWithError("no clip");
        return;
    }
    vexa::SoundSettings3D settings;
    settings.EnableAirAbsorption = true;
    vexa::SoundEffect effect;
    effect.SetName("Engine");
    effect.clips.push_back(clip->get());
    effect.loop = true;
    effect.soundSettings3D = &settings;
    std::vector<engine::Transform*> targets;
    for (int i = 0; i < 32; ++i) {
        targets.push_back(&engine::SceneObject::Create("Target")->transform());
        targets.back()->SetPosition(Around(i, 3.0f));
        audio->Playback()->Play3D(&effect, targets.back());
    }
    vexa::SoundEffectManager& manager = *playback->soundEffectManager();
    float t = 0.0f;
    for (auto _ : state) {
        t += 0.01f;
        for (int i = 0; i < 32; ++i)
            targets[i]->SetPosition(Around(i, 3.0f + std::sin(t)));
        manager.UpdatePools();
    }
    engine::ProcessState::ResetAll();
}

// One request of an interface sound through the whole pipeline: the module's entry, the pause, minimum-delay,
// concurrency and clip gates, a source taken from the pool, configured from the effect (pitch range, mixer routing,
// 3D settings when it has them) and started, and tracked. Each request is then ended as a finished sound is and the
// frame's pool pass takes its source back, so the pool neither grows nor runs dry; that return is in the figure.
void SoundEffectRequest(benchmark::State& state) {
    const bool in3D = state.range(0) != 0;
    const auto [audio, playback] = StartPlayback();
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
    vexa::SoundEffect effect;
    effect.SetName("ClickDown");
    for (int i = 0; i < 3; ++i) {
        auto clip = engine::AudioClip::Create("click", std::vector<float>(1440, 0.1f), 1, 48000);
        if (!clip) {
            state.SkipWithError("no clip");
            return;
        }
        effect.clips.push_back(clip->get());
        clips.push_back(std::move(*clip));
    }
    effect.mode = vexa::SoundEffect::Mode::RandomButNoRepeat;
    effect.pitchRange = true;
    effect.pitchSlider = {0.95f, 1.05f};
    engine::AudioMixer mixer;
    effect.mixerRouting = &mixer.AddGroup("GameSounds", &mixer.AddGroup("Sounds"));
    vexa::SoundSettings3D settings;
    if (in3D) {
        settings.EnableAirAbsorption = true;
        effect.soundSettings3D = &settings;
        effect.ignoreDistanceCheck = false;
    }
    vexa::IAudioPlayback& requests = *audio->Playback();
    vexa::SoundEffectManager& manager = *playback->soundEffectManager();
    const engine::Vector3 at(2.0f, 0.0f, 1.0f);
    std::int64_t refused = 0;
    for (auto _ : state) {
        engine::AudioSource* source = in3D ? requests.Play3D(&effect, at) : requests.Play2D(&effect);
        if (source != nullptr) {
            source->Stop();
        } else {
            ++refused;
        }
        manager.UpdatePools();
    }
    if (refused != 0) state.SkipWithError("a request was refused");
    state.SetItemsProcessed(state.iterations());
    engine::ProcessState::ResetAll();
}

}  // namespace

BENCHMARK(RenderOneSecond)->Arg(0)->Arg(1)->ArgName("reverb")->Unit(benchmark::kMillisecond);
BENCHMARK(PoolPassFollowing32)->Unit(benchmark::kMicrosecond);
BENCHMARK(SoundEffectRequest)->Arg(0)->Arg(1)->ArgName("3d")->Unit(benchmark::kNanosecond);

BENCHMARK_MAIN();
