/*
 * Fronts the playback module: it owns a listener manager and a sound effect manager and forwards
 * requests to them. Init builds both; before that, and once OnDestroy has dropped the sound effect
 * manager, plays return null and the stop, fade and multiply calls do nothing. Each play also
 * requests the effect's extra entries but returns only the main source. LateUpdate keeps the pools
 * running once a frame.
 */
#include "audio/Modules/Playback/AudioPlayback.h"

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"
#include "audio/Modules/Playback/SoundEffectManager.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

AudioPlayback::AudioPlayback() = default;
// Destroying the managers through their owning pointers needs their complete types, which are
// included here.
AudioPlayback::~AudioPlayback() = default;

void AudioPlayback::Init() {
    // Built first because the sound effect manager is handed a raw pointer to it. It is given no
    // listener here, so its first query searches the loaded scenes.
    _listenerManager = std::make_unique<ActiveListenerManager>();
    _soundEffectManager = std::make_unique<SoundEffectManager>(
        _listenerManager.get(), &transform(), Initial2DSourcePoolSize, Initial3DSourcePoolSize, MaximumTotalVoices);
    _soundEffectManager->VisualDebugEnabled = visualDebugEnabled;
    _soundEffectManager->Default3DBlend = defaultBlend;
    _soundEffectManager->Default3DMinDistance = defaultminDistance;
    _soundEffectManager->Default3DMaxDistance = defaultmaxDistance;
    _soundEffectManager->Default3DSpread = deafaultSpread;
    // Comes last, since it can only work with the Default3D values as they stand when it is
    // called.
    _soundEffectManager->ApplyDefaults();
}

// Extras share the caller's forced index, context and owner, but take volume, pitch and delay from
// their own entry. A call with volume 0.5 and delay 2 still requests an extra of volume 0.8 and
// delay 0.5 with exactly 0.8 and 0.5.
engine::AudioSource* AudioPlayback::Play2D(SoundEffect* effect, float volumeMultiplier, bool forceSpecificIndex,
                                           int index, const engine::Object* context, engine::Transform* owner,
                                           float pitchMultiplier, float playbackCallDelay) {
    if (effect == nullptr) {
        DebugAudio::LogWarning("Play2D called with null SoundEffect.");
        return nullptr;
    }
    if (_soundEffectManager == nullptr) return nullptr;
    // The result is not tested before the extras: they are requested even when the main sound
    // yields no source.
    engine::AudioSource* result = _soundEffectManager->Play2D(effect, volumeMultiplier, forceSpecificIndex, index,
                                                              context, owner, pitchMultiplier, playbackCallDelay);
    // Copied first: a request may change the effect's entries through what it starts.
    const auto extras = effect->ExtraSoundEffectsEntries;
    for (const auto& entry : extras) {
        // Entries without an effect are skipped. Extras go straight to the manager and not back
        // through this method, so two effects that list each other do not recurse here.
        if (SoundEffect* extra = entry.soundEffect.Get()) {
            _soundEffectManager->Play2D(extra, entry.volumeMultiplier, forceSpecificIndex, index, context, owner,
                                        entry.pitchMultiplier, entry.delayPlayCall);
        }
    }
    return result;
}

engine::AudioSource* AudioPlayback::Play3D(SoundEffect* effect, const engine::Vector3& position, float volumeMultiplier,
                                           engine::Transform* owner, bool forceSpecificIndex, int index,
                                           float pitchMultiplier, float playbackCallDelay) {
    if (effect == nullptr) {
        DebugAudio::LogWarning("Play3D called with null SoundEffect.");
        return nullptr;
    }
    if (_soundEffectManager == nullptr) return nullptr;
    engine::AudioSource* result = _soundEffectManager->Play3D(
        effect, position, volumeMultiplier, owner, forceSpecificIndex, index, pitchMultiplier, playbackCallDelay);
    // Taken after the main request, so a change that request makes to the list is already in the
    // copy, while changes made by the extras cannot disturb the loop.
    const auto extras = effect->ExtraSoundEffectsEntries;
    for (const auto& entry : extras) {
        if (SoundEffect* extra = entry.soundEffect.Get()) {
            // Extras sound from the same fixed point as the main effect, whatever delay their
            // entry adds.
            _soundEffectManager->Play3D(extra, position, entry.volumeMultiplier, owner, forceSpecificIndex, index,
                                        entry.pitchMultiplier, entry.delayPlayCall);
        }
    }
    return result;
}

engine::AudioSource* AudioPlayback::Play3D(SoundEffect* effect, engine::Transform* targetTransform,
                                           float volumeMultiplier, engine::Transform* owner, bool forceSpecificIndex,
                                           int index, float pitchMultiplier, float playbackCallDelay) {
    if (effect == nullptr) {
        DebugAudio::LogWarning("Play3DTransform called with null SoundEffect.");
        return nullptr;
    }
    // Unlike a null effect, a null target only warns: the request still goes on to the manager
    // with the null passed along.
    if (targetTransform == nullptr) DebugAudio::LogWarning("Play3DTransform called with null target Transform.");
    if (_soundEffectManager == nullptr) return nullptr;
    engine::AudioSource* result =
        _soundEffectManager->Play3D(effect, targetTransform, volumeMultiplier, owner, forceSpecificIndex, index,
                                    pitchMultiplier, playbackCallDelay);
    const auto extras = effect->ExtraSoundEffectsEntries;
    for (const auto& entry : extras) {
        if (SoundEffect* extra = entry.soundEffect.Get()) {
            // Extras receive the transform itself and not a position read now, so where it is gets
            // decided in the manager.
            _soundEffectManager->Play3D(extra, targetTransform, entry.volumeMultiplier, owner, forceSpecificIndex,
                                        index, entry.pitchMultiplier, entry.delayPlayCall);
        }
    }
    return result;
}

void AudioPlayback::StopAllSoundEffects(SoundEffect* effect) {
    if (_soundEffectManager != nullptr) _soundEffectManager->StopAllSoundEffects(effect);
}

void AudioPlayback::FadeOutAndStop(SoundEffect* effect, float durationOverride) {
    // The duration goes through unchanged here and in the two owner fades below; this class gives
    // no value of it a special meaning.
    if (_soundEffectManager != nullptr) _soundEffectManager->FadeOutAndStop(effect, durationOverride);
}

void AudioPlayback::FadeoutStopAllOwnerSounds(engine::Transform* owner, float durationOverride) {
    if (_soundEffectManager != nullptr) _soundEffectManager->FadeoutStopAllOwnerSounds(owner, durationOverride);
}

void AudioPlayback::FadeoutStopAllEffectForOwner(SoundEffect* effect, engine::Transform* owner,
                                                 float durationOverride) {
    if (_soundEffectManager != nullptr)
        _soundEffectManager->FadeoutStopAllEffectForOwner(effect, owner, durationOverride);
}

void AudioPlayback::ResetPool() {
    if (_soundEffectManager != nullptr) _soundEffectManager->ResetPool();
}

engine::Vector3 AudioPlayback::GetListenerPosition() {
    // OnDestroy leaves the listener manager in place, so this still answers after the pools are
    // gone. With no listener kept, the call costs a scene search.
    return _listenerManager != nullptr ? _listenerManager->GetListenerPosition() : engine::Vector3(0.0f);
}

engine::Transform* AudioPlayback::GetListenerTransform() {
    // Null both before Init and when the loaded scenes hold no listener, so callers have to test
    // the result.
    return _listenerManager != nullptr ? _listenerManager->GetListenerTransform() : nullptr;
}

void AudioPlayback::MultiplyVolume(SoundEffect* effect, float volumeMultiplier, engine::Transform* owner,
                                   const engine::Object* context) {
    if (_soundEffectManager != nullptr) _soundEffectManager->MultiplyVolume(effect, volumeMultiplier, owner, context);
}

void AudioPlayback::MultiplyPitch(SoundEffect* effect, float pitchMultiplier, engine::Transform* owner,
                                  const engine::Object* context) {
    if (_soundEffectManager != nullptr) _soundEffectManager->MultiplyPitch(effect, pitchMultiplier, owner, context);
}

void AudioPlayback::LateUpdate() {
    // DynamicListener moves its proxy in Update; running the pools in LateUpdate lets them work
    // with the listener's place for this frame.
    if (_soundEffectManager != nullptr) _soundEffectManager->UpdatePools();
}

void AudioPlayback::OnDestroy() {
    // The engine's routines run on the shared host; they must see it gone before its pools are.
    _soundEffectManager.reset();
}

void AudioPlayback::Reflect(engine::TypeBuilder<AudioPlayback>& t) {
    // Init reads the pool sizes, the voice limit and the debug switch once, so their values must
    // be in place before it runs.
    t.Field("Initial2DSourcePoolSize", &AudioPlayback::Initial2DSourcePoolSize)
        .Field("Initial3DSourcePoolSize", &AudioPlayback::Initial3DSourcePoolSize)
        .Field("MaximumTotalVoices", &AudioPlayback::MaximumTotalVoices)
        .Field("visualDebugEnabled", &AudioPlayback::visualDebugEnabled)
        .Field("resetAfterAd", &AudioPlayback::resetAfterAd);
}

namespace {
const engine::TypeRegistrar<AudioPlayback> registrar("AudioPlayback");
}  // namespace

}  // namespace vexa
