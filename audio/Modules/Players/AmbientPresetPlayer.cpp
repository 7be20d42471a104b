/*
 * Picks an ambient preset by scene name and plays random 2D effects from its layers on random
 * timers. Scene loads and Init go through LoadPresetForScene, which sets the current preset;
 * Update then runs that preset's layers each frame. Timers and the last effect started are stored
 * in the preset's layers, not in this player, and StopLayers relies on that record to know what to
 * stop.
 */
#include "audio/Modules/Players/AmbientPresetPlayer.h"

#include <algorithm>
#include <cctype>

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "audio/Scriptables/AmbientSoundPreset.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"
#include "framework/utils/SoundRandom.h"

namespace vexa {

namespace {
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    // The size check comes first because std::equal reads as many characters from b as a has.
    // Taking unsigned char matters: tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

AmbientPresetPlayer::AmbientPresetPlayer() = default;
AmbientPresetPlayer::~AmbientPresetPlayer() = default;

AmbientSoundPreset* AmbientPresetPlayer::initialScenePreset() const {
    return _initialScenePreset.Get();
}

void AmbientPresetPlayer::SetInitialScenePreset(AmbientSoundPreset* preset) {
    _initialScenePreset = preset;
}

AmbientSoundPreset* AmbientPresetPlayer::currentPreset() const {
    return _currentPreset.Get();
}

void AmbientPresetPlayer::Init() {
    // Adds the two names only when absent, so configured entries or a second Init don't produce
    // duplicates.
    for (const char* scene : {"PersistentScene", "GameLoadingScene"})
        if (std::find(exceptionScenes.begin(), exceptionScenes.end(), scene) == exceptionScenes.end())
            exceptionScenes.emplace_back(scene);
    _sceneLoaded = engine::SceneManager::sceneLoaded.Subscribe([this](engine::Scene* scene, engine::LoadSceneMode) {
        if (scene != nullptr) LoadPresetForScene(scene->name());
    });
    // The volume subscription is made only if the mixer control exists by now; nothing here tries
    // again later.
    if (Audio* audio = Audio::Instance())
        if (IAudioMixerControl* mixer = audio->MixerControl())
            _soundVolumeChanged = mixer->OnSoundVolumeChanged().Subscribe([this](float v) { OnSoundVolumeChanged(v); });
    // The active scene may have finished loading before the subscription above, so it is handled
    // directly.
    if (engine::Scene* active = engine::SceneManager::GetActiveScene()) LoadPresetForScene(active->name());
}

void AmbientPresetPlayer::LoadPresetForScene(const std::string& sceneName) {
    // An excepted scene leaves the current preset running. This match is case-sensitive, unlike
    // the mapping lookup below.
    if (std::find(exceptionScenes.begin(), exceptionScenes.end(), sceneName) != exceptionScenes.end()) return;
    // The first matching mapping wins, and its preset is applied even if null, which silences the
    // layers instead of falling back to the default.
    for (const ScenePresetMapping& mapping : scenePresetMappings) {
        if (!EqualsIgnoringCase(mapping.sceneName, sceneName)) continue;
        SetPreset(mapping.preset.Get());
        _initialScenePreset = mapping.preset;
        return;
    }
    DebugAudio::LogWarning("No specific preset found for scene " + sceneName + ". Using default preset, if available.");
    SetPreset(defaultPreset.Get());
    _initialScenePreset = defaultPreset;
}

void AmbientPresetPlayer::SetPreset(AmbientSoundPreset* preset) {
    if (_currentPreset.Get() != preset) _currentPreset = preset;
}

void AmbientPresetPlayer::UpdatePreset(AmbientSoundPreset* preset) {
    if (_currentPreset.Get() == preset) return;
    // StopLayers works on the current preset, so it must run before the switch. Passing the preset
    // already in use returns above and leaves its sounds alone.
    StopLayers(true);
    SetPreset(preset);
}

void AmbientPresetPlayer::StopLayers(bool smooth) {
    AmbientSoundPreset* preset = _currentPreset.Get();
    if (preset == nullptr) return;
    IAudioPlayback* playback = Audio::CurrentPlayback();
    for (SoundLayer& layer : preset->soundLayers) {
        SoundEffect* effect = layer._currentEffect.Get();
        if (effect == nullptr) continue;
        if (playback != nullptr) {
            if (smooth) {
                playback->FadeOutAndStop(effect, layer.stopFadeDuration);
            } else {
                playback->StopAllSoundEffects(effect);
            }
        }
        // Cleared even when there is no playback, so a second call finds nothing to stop until
        // Update starts another effect.
        layer._currentEffect.Reset();
    }
}

void AmbientPresetPlayer::OnSoundVolumeChanged(float) {
    // The new volume is ignored: sounds are cut without a fade, but the preset stays, so layers
    // play again when their timers run out.
    StopLayers(false);
}

void AmbientPresetPlayer::Update() {
    AmbientSoundPreset* preset = _currentPreset.Get();
    if (preset == nullptr) return;
    const float dt = engine::Time::deltaTime();
    for (SoundLayer& layer : preset->soundLayers) {
        const int count = static_cast<int>(layer.soundEffects.size());
        if (count == 0) continue;
        layer.timer += dt;
        // The comparison is strict. With nextPlayTime 5 and steps of 0.5, a timer at 5.0 still
        // waits and 5.5 plays; the reset to zero then drops the extra 0.5.
        if (!(layer.nextPlayTime < layer.timer)) continue;
        layer.timer = 0.0f;
        layer.nextPlayTime = SoundRandom::Range(layer.minTimeBetweenPlays, layer.maxTimeBetweenPlays);
        // The result is used directly as an index, so with three effects it must be 0, 1 or 2. The
        // same effect can come up twice in a row.
        SoundEffect* effect = layer.soundEffects[static_cast<size_t>(SoundRandom::Range(0, count))].Get();
        layer._currentEffect = effect;
        if (IAudioPlayback* playback = Audio::CurrentPlayback()) playback->Play2D(effect);
    }
}

void AmbientPresetPlayer::DestroyModule() {
    // Both handlers capture this, so the subscriptions are dropped before the base teardown.
    _sceneLoaded.Reset();
    _soundVolumeChanged.Reset();
    AudioModuleBase::DestroyModule();
}

void AmbientPresetPlayer::ScenePresetMapping::Reflect(engine::TypeBuilder<ScenePresetMapping>& t) {
    t.Field("sceneName", &ScenePresetMapping::sceneName).Field("preset", &ScenePresetMapping::preset);
}

void AmbientPresetPlayer::Reflect(engine::TypeBuilder<AmbientPresetPlayer>& t) {
    t.Field("defaultPreset", &AmbientPresetPlayer::defaultPreset)
        .Field("scenePresetMappings", &AmbientPresetPlayer::scenePresetMappings)
        .Field("exceptionScenes", &AmbientPresetPlayer::exceptionScenes);
}

namespace {
const engine::TypeRegistrar<AmbientPresetPlayer::ScenePresetMapping> mappingRegistrar(
    "AmbientPresetPlayer.ScenePresetMapping");
const engine::TypeRegistrar<AmbientPresetPlayer> registrar("AmbientPresetPlayer");
}  // namespace

}  // namespace vexa
