/*
 * Drives one layer's source through its fade tween and its scene object. A layer is prepared,
 * activated, then scheduled or faded, and Deactivate ends it; each step does nothing once the
 * source is gone.
 */
#include "audio/Modules/Players/SubStateTrack.h"

#include "audio/Modules/Players/PlayerSources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"

namespace vexa {

SubStateTrack::SubStateTrack(engine::AudioSource* source) : _src(source) {}

void SubStateTrack::FadeTo(float target, float duration) {
    // Two fades would both write the same volume, so the running one ends first.
    _volTween.Kill();
    _volTween = PlayerSources::FadeVolume(_src.Get(), target, duration);
}

void SubStateTrack::Prepare(engine::AudioClip* clip, engine::AudioMixerGroup* group, float initialVolume) {
    engine::AudioSource* src = _src.Get();
    if (src == nullptr) return;
    // A clip already in place is not set again, so SwitchLayer can prepare a track that is
    // playing.
    if (src->clip() != clip) src->SetClip(clip);
    src->SetOutputAudioMixerGroup(group);
    src->volume = initialVolume;
}

void SubStateTrack::Activate() {
    if (engine::AudioSource* src = _src.Get()) src->sceneObject().SetActive(true);
}

void SubStateTrack::PlayScheduled(double time) {
    if (engine::AudioSource* src = _src.Get()) src->PlayScheduled(time);
}

void SubStateTrack::Deactivate() {
    // The fade ends even when the source is gone.
    _volTween.Kill();
    engine::AudioSource* src = _src.Get();
    if (src == nullptr) return;
    src->Stop();
    src->sceneObject().SetActive(false);
}

// Destroys the whole child object, not just its source component; a second call finds nothing to
// destroy.
void SubStateTrack::Dispose() {
    _volTween.Kill();
    if (engine::AudioSource* src = _src.Get()) engine::Object::Destroy(&src->sceneObject());
    _src.Reset();
}

}  // namespace vexa
