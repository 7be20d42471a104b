/*
 * Creates and fades the players' sources and passes them to the pause manager, keeping no state of
 * its own: a running fade carries its own reference to the source.
 */
#include "audio/Modules/Players/PlayerSources.h"

#include "audio/Modules/Core/Audio.h"
#include "audio/Modules/Core/IAudioPauseManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace vexa {

engine::AudioSource* PlayerSources::CreateLooping(const std::string& name, engine::Transform* parent, float volume,
                                                  engine::AudioMixerGroup* group, float reverbZoneMix) {
    engine::SceneObject* object = engine::SceneObject::Create(name, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->loop = true;
    // A layer track switches its object on before it schedules the start, so the source must not
    // begin by itself.
    source->playOnAwake = false;
    source->spatialBlend = 0.0f;
    source->volume = volume;
    source->reverbZoneMix = reverbZoneMix;
    source->SetOutputAudioMixerGroup(group);
    return source;
}

engine::Tween PlayerSources::FadeVolume(engine::AudioSource* source, float target, float duration) {
    // A dead source gives an empty tween, which SubStateTrack stores and kills like a running one.
    if (!engine::IsAlive(source)) return {};
    const engine::Ref<engine::AudioSource> s(source);
    // Both callbacks test the reference on each call, because the source can be destroyed during
    // the fade. Unscaled time keeps fades in step with the real-time waits of MusicPlayer.
    return engine::Tweens::To([s] { return s ? s->volume : 0.0f; },
                              [s](float v) {
                                  if (s) s->volume = v;
                              },
                              target, duration)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetTarget(source);
}

void PlayerSources::RegisterForPause(engine::AudioSource* source) {
    // The singleton is looked up on each call, so a call made once it is gone just returns.
    Audio* audio = Audio::Instance();
    if (audio == nullptr || source == nullptr) return;
    if (IAudioPauseManager* pauses = audio->PauseManager()) pauses->RegisterAudioSource(source);
}

void PlayerSources::UnregisterFromPause(engine::AudioSource* source) {
    Audio* audio = Audio::Instance();
    if (audio == nullptr || source == nullptr) return;
    if (IAudioPauseManager* pauses = audio->PauseManager()) pauses->UnregisterAudioSource(source);
}

}  // namespace vexa
