// One source of a music bank: prepared with a layer, scheduled on the audio clock, faded without restarting it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace vexa {

class SubStateTrack {
public:
    explicit SubStateTrack(engine::AudioSource* source);

    engine::AudioSource* source() const { return _src.Get(); }

    void FadeTo(float target, float duration);
    // Gives the source the layer's clip (kept when it already holds it, so playback goes on in step), its group
    // and a volume.
    void Prepare(engine::AudioClip* clip, engine::AudioMixerGroup* group, float initialVolume);
    void Activate();
    void PlayScheduled(double time);
    void Deactivate();
    void Dispose();

private:
    engine::Ref<engine::AudioSource> _src;
    engine::Tween _volTween;
};

}  // namespace vexa
