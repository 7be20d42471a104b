/*
 * Moves playback between two sources by overlapping two volume fades and a delayed swap. Crossfade
 * always loads whichever source is not active, and the active reference changes only when the swap
 * fires after the fade-out. A call made before then therefore picks the same incoming source again
 * and replaces its clip, while the old one fades on from its current volume.
 */
#include "audio/Modules/Players/TwoSourceCrossfader.h"

#include "audio/Modules/Players/PlayerSources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace vexa {

void TwoSourceCrossfader::SetSources(engine::AudioSource* a, engine::AudioSource* b) {
    _srcA = a;
    _srcB = b;
    _active = a;
}

void TwoSourceCrossfader::Kill() {
    engine::Tweens::Kill(_srcA.Get());
    engine::Tweens::Kill(_srcB.Get());
    _fadeOut.Kill();
    _fadeIn.Kill();
    _swap.Kill();
    _fadeOut = _fadeIn = _swap = engine::Tween();
}

void TwoSourceCrossfader::Crossfade(engine::AudioClip* clip, float fadeOut, float fadeIn, float volume, Old old) {
    engine::AudioSource* previous = _active.Get();
    engine::AudioSource* next = previous == _srcA.Get() ? _srcB.Get() : _srcA.Get();
    if (next == nullptr) return;
    next->SetClip(clip);
    next->volume = 0.0f;
    next->Play();
    // Has to run before the new fades are made: it kills by target and would take them too.
    Kill();
    _fadeOut = PlayerSources::FadeVolume(previous, 0.0f, fadeOut);
    _fadeIn = PlayerSources::FadeVolume(next, volume, fadeIn);
    // The delayed call holds references and checks the outgoing one, as a source may be destroyed
    // before the fade-out ends.
    const engine::Ref<engine::AudioSource> outgoing(previous);
    const engine::Ref<engine::AudioSource> incoming(next);
    _swap = engine::Tweens::DelayedCall(
        fadeOut,
        [this, outgoing, incoming, old] {
            if (engine::AudioSource* s = outgoing.Get()) {
                if (old == Old::Pause) {
                    s->Pause();
                } else {
                    s->Stop();
                }
            }
            _active = incoming;
        },
        true);
    // Bound to the incoming source, so the swap goes with the sources.
    _swap.SetTarget(next);
}

void TwoSourceCrossfader::StopBoth() {
    if (engine::AudioSource* a = _srcA.Get()) a->Stop();
    if (engine::AudioSource* b = _srcB.Get()) b->Stop();
    Kill();
}

// Tweens go first, while the references still lead to their targets.
void TwoSourceCrossfader::Destroy() {
    Kill();
    for (auto* slot : {&_srcA, &_srcB}) {
        if (engine::AudioSource* s = slot->Get()) engine::Object::Destroy(&s->sceneObject());
        slot->Reset();
    }
    _active.Reset();
}

}  // namespace vexa
