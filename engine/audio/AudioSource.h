// A sound emitter on a scene object: plays a clip now, after a delay or at an audio-clock time, in 2D or 3D, through
// a mixer group. A source waiting for its start counts as playing.
#pragma once

#include <cstdint>

#include "engine/audio/AudioTypes.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.Get(); }
    // Changing the clip stops the source.
    void SetClip(AudioClip* clip);
    AudioMixerGroup* outputAudioMixerGroup() const { return group_.Get(); }
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    float volume = 1.0f;  // 0..1, clamped when applied
    float pitch = 1.0f;   // 0..3 reaches the output; a negative pitch is heard as 0
    bool mute = false;
    bool loop = false;
    int priority = 128;
    float panStereo = 0.0f;
    bool playOnAwake = false;  // plays whenever the source is enabled
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    bool bypassEffects = false;
    bool bypassListenerEffects = false;
    bool bypassReverbZones = false;
    float reverbZoneMix = 1.0f;
    // 0 plays flat (no position, no distance); above 0 the source is placed in the world and falls off with distance.
    float spatialBlend = 0.0f;
    float spread = 0.0f;
    float dopplerLevel = 1.0f;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    AnimationCurve rolloffCurve;  // over distance / maxDistance, for Custom
    AnimationCurve spatialBlendCurve;
    bool spatialize = false;

    void Play();
    // Starts after `delay` seconds of the audio clock.
    void PlayDelayed(float delay);
    // Starts when the audio clock reaches `time` (seconds); a time already past starts at the next sample rendered.
    void PlayScheduled(double time);
    // Stops when the audio clock reaches `time`, whether the source has started yet or not.
    void SetScheduledEndTime(double time);
    void Stop();
    void Pause();
    void UnPause();

    // True while playing or waiting for a delayed or scheduled start; false when paused, stopped or ended.
    bool isPlaying() const;
    bool isPaused() const { return state_ == State::Paused; }

    // The play position in the clip. Writes are refused (false) without a clip or outside it.
    float time() const;
    bool SetTime(float seconds);
    std::int64_t timeSamples() const;
    bool SetTimeSamples(std::int64_t samples);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(TypeBuilder<AudioSource>& t);

    // The output's side: push this frame's settings, start or stop on the exact sample, notice a clip's end.
    void ApplySettings(unsigned effectSlot);
    std::int64_t NextEventSample() const;  // the next scheduled start or end, or -1
    void RunEvents(std::int64_t clock);
    void NoticeEnded();
    void Rewind();  // stops at position 0, as an output restart does
    void DetachBuffer(unsigned buffer);

private:
    enum class State : std::uint8_t { Stopped, Scheduled, Playing, Paused };

    bool EnsureSource();
    void StartNow();
    void StopNow();
    bool alPlaying() const;

    Ref<AudioClip> clip_;
    Ref<AudioMixerGroup> group_;
    State state_ = State::Stopped;
    std::int64_t startSample_ = -1;   // audio clock sample of a scheduled start
    std::int64_t endSample_ = -1;     // audio clock sample of a scheduled end
    std::int64_t pendingOffset_ = 0;  // where the next start begins, in clip samples
    unsigned source_ = 0;
    unsigned filter_ = 0;
    unsigned buffer_ = 0;  // the clip's buffer the OpenAL source holds
    std::uint32_t generation_ = 0;
};

}  // namespace engine
