/*
 * Plays one clip through OpenAL as a state machine (stopped, scheduled, playing, paused) driven by
 * the output's sample clock. The play calls only record a start sample; the render loop asks for
 * the next event, cuts its chunk there and calls RunEvents, which starts or stops the sound.
 * ApplySettings pushes the fields, mixer group and filters to OpenAL before a render and again at
 * a start, so changes are heard without a restart. OpenAL names are valid only while generation_
 * matches the device's generation, so that is checked before they are used.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/OpenAlExtensions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

std::int64_t ClockSample(double seconds) {
    if (std::isnan(seconds) || seconds <= 0.0) return 0;
    // Far beyond any session; keeps the product inside an int64.
    return std::llround(std::min(seconds, 1.0e9) * AudioOutput::kSampleRate);
}

}  // namespace

AudioSource::AudioSource() {
    AudioOutput::Register(*this);
}

// The output keeps a bare pointer, so without unregistering it would call into a dead source at
// the next render.
AudioSource::~AudioSource() {
    StopNow();
    AudioOutput::Unregister(*this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (clip == clip_.Get()) return;
    Stop();
    clip_ = clip;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    group_ = group;
}

// Names from an earlier device are forgotten, not deleted: they went with that device, and the
// same numbers may now belong to something else.
bool AudioSource::EnsureSource() {
    if (source_ != 0 && generation_ == AudioOutput::deviceGeneration()) return true;
    source_ = 0;
    filter_ = 0;
    buffer_ = 0;
    if (!AudioOutput::EnsureDevice()) return false;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    source_ = source;
    generation_ = AudioOutput::deviceGeneration();
    const OpenAlExtensions& efx = OpenAlExtensions::Instance();
    if (efx.hasEffects()) {
        ALuint filter = 0;
        efx.alGenFilters(1, &filter);
        efx.alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        filter_ = filter;
    }
    return true;
}

// Frees the OpenAL side only; state_ and the scheduled samples are left to the caller. The buffer
// is detached because OpenAL refuses to delete one still in use.
void AudioSource::StopNow() {
    if (source_ == 0) return;
    if (generation_ == AudioOutput::deviceGeneration()) {
        ALuint source = source_;
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
        if (filter_ != 0) {
            ALuint filter = filter_;
            OpenAlExtensions::Instance().alDeleteFilters(1, &filter);
        }
    }
    source_ = 0;
    filter_ = 0;
    buffer_ = 0;
}

// Turns a due start into sound. With no clip, an empty one, or no device or buffer to be had, the
// source ends up stopped and is not tried again at the next render.
void AudioSource::StartNow() {
    AudioClip* c = clip_.Get();
    if (c == nullptr || c->samples() == 0 || !EnsureSource()) {
        state_ = State::Stopped;
        StopNow();
        return;
    }
    const unsigned buffer = c->buffer();
    if (buffer == 0) {
        state_ = State::Stopped;
        StopNow();
        return;
    }
    // OpenAL rejects a new buffer on a playing or paused source, so stop it first.
    alSourceStop(source_);
    if (buffer_ != buffer) {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        buffer_ = buffer;
    }
    // The render's own settings pass may have run before this OpenAL source existed, and its first
    // samples would then use OpenAL's defaults.
    ApplySettings(AudioOutput::effectSlot());
    // Set while stopped, the offset takes effect on the play call below. The clamp keeps it inside
    // the clip: 900 in a clip of 500 samples becomes 499.
    alSourcei(source_, AL_SAMPLE_OFFSET,
              static_cast<ALint>(std::clamp<std::int64_t>(pendingOffset_, 0, c->samples() - 1)));
    alSourcePlay(source_);
    pendingOffset_ = 0;
    state_ = State::Playing;
}

bool AudioSource::alPlaying() const {
    if (source_ == 0 || generation_ != AudioOutput::deviceGeneration()) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// A paused source carries on from its position, a playing one starts over, and a stopped one keeps
// an offset set beforehand. A time already past becomes now.
void AudioSource::PlayScheduled(double time) {
    // Read before the source is stopped and state_ changes, since timeSamples depends on both.
    if (state_ == State::Paused) pendingOffset_ = timeSamples();
    if (state_ == State::Playing) pendingOffset_ = 0;
    if (source_ != 0 && generation_ == AudioOutput::deviceGeneration()) alSourceStop(source_);
    startSample_ = std::max(AudioOutput::samplesRendered(), ClockSample(time));
    // A new schedule clears the old end, so SetScheduledEndTime has to come after the play call.
    endSample_ = -1;
    state_ = State::Scheduled;
}

void AudioSource::Play() {
    PlayScheduled(AudioOutput::dspTime());
}

// Adding in whole samples keeps the start exact: at clock 48000 a delay of 0.5 s gives 72000,
// passed on as 1.5 s and rounded back to 72000.
void AudioSource::PlayDelayed(float delay) {
    PlayScheduled(static_cast<double>(AudioOutput::samplesRendered() + ClockSample(delay)) / AudioOutput::kSampleRate);
}

void AudioSource::SetScheduledEndTime(double time) {
    if (state_ == State::Stopped) return;
    endSample_ = ClockSample(time);
}

void AudioSource::Stop() {
    StopNow();
    state_ = State::Stopped;
    startSample_ = -1;
    endSample_ = -1;
    pendingOffset_ = 0;
}

void AudioSource::Pause() {
    if (state_ == State::Playing) {
        if (alPlaying()) {
            alSourcePause(source_);
            state_ = State::Paused;
        } else {
            // The clip had already run out, so finish it instead of pausing.
            NoticeEnded();
        }
    } else if (state_ == State::Scheduled) {
        startSample_ = -1;
        state_ = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    if (source_ != 0 && generation_ == AudioOutput::deviceGeneration() && buffer_ != 0) {
        alSourcePlay(source_);
        state_ = State::Playing;
    } else {
        // Paused before it started, so it is due at once; what was left of its delay is not kept.
        startSample_ = AudioOutput::samplesRendered();
        state_ = State::Scheduled;
    }
}

bool AudioSource::isPlaying() const {
    if (state_ == State::Scheduled) return true;
    return state_ == State::Playing && alPlaying();
}

// Counted in the clip's own samples, not the output's clock. OpenAL is asked while a playing or
// paused source is live; otherwise this is the offset waiting for the next start.
std::int64_t AudioSource::timeSamples() const {
    if ((state_ == State::Playing || state_ == State::Paused) && source_ != 0 &&
        generation_ == AudioOutput::deviceGeneration()) {
        ALint offset = 0;
        alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
        return offset;
    }
    return pendingOffset_;
}

float AudioSource::time() const {
    const AudioClip* c = clip_.Get();
    if (c == nullptr || c->frequency() <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(timeSamples()) / c->frequency());
}

bool AudioSource::SetTimeSamples(std::int64_t samples) {
    const AudioClip* c = clip_.Get();
    if (c == nullptr || samples < 0 || samples >= c->samples()) return false;
    if ((state_ == State::Playing || state_ == State::Paused) && source_ != 0 &&
        generation_ == AudioOutput::deviceGeneration()) {
        alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(samples));
    } else {
        pendingOffset_ = samples;
    }
    return true;
}

bool AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip_.Get();
    if (c == nullptr || std::isnan(seconds) || seconds < 0.0f) return false;
    // Compared as a double before the cast, so a huge time is refused, not overflowed. At 44100
    // Hz, 0.5 s is sample 22050.
    const double samples = std::floor(static_cast<double>(seconds) * c->frequency());
    if (samples >= static_cast<double>(c->samples())) return false;
    return SetTimeSamples(static_cast<std::int64_t>(samples));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_.Get() != nullptr) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Rewind() {
    Stop();
}

void AudioSource::DetachBuffer(unsigned buffer) {
    if (buffer_ == buffer && buffer != 0) Stop();
}

// The clock sample of the next start or end, -1 when none. At clock 4096, a start at 4500 cuts the
// render's chunk from 1024 samples to 404.
std::int64_t AudioSource::NextEventSample() const {
    std::int64_t next = -1;
    if (state_ == State::Scheduled) next = startSample_;
    if (endSample_ >= 0 && state_ != State::Stopped && (next < 0 || endSample_ < next)) next = endSample_;
    return next;
}

void AudioSource::RunEvents(std::int64_t clock) {
    if (state_ == State::Stopped) return;
    // The end is tested first, so a source whose end is no later than its start never sounds.
    if (endSample_ >= 0 && endSample_ <= clock) {
        Stop();
        return;
    }
    if (state_ == State::Scheduled && startSample_ <= clock) StartNow();
}

// OpenAL stops a source by itself when its clip runs out, so state_ has to catch up here.
void AudioSource::NoticeEnded() {
    if (state_ != State::Playing || alPlaying()) return;
    ALint state = AL_STOPPED;
    if (source_ != 0 && generation_ == AudioOutput::deviceGeneration()) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state == AL_PAUSED) return;
    Stop();
}

void AudioSource::ApplySettings(unsigned effectSlot) {
    if (source_ == 0 || generation_ != AudioOutput::deviceGeneration()) return;
    if (clip_.Get() == nullptr) {
        Stop();
        return;
    }
    const AudioMixerGroup* group = group_.Get();
    // NaN is replaced and the range clamped before the group applies: volume 0.5 in a group at -20
    // dB gives 0.5 * 0.1 = 0.05.
    float gain = mute ? 0.0f : std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
    if (group != nullptr) gain *= group->EffectiveGain();
    const bool placed = spatialBlend > 0.0f;
    alSourcef(source_, AL_PITCH, std::clamp(std::isnan(pitch) ? 1.0f : pitch, 0.0f, 3.0f));
    alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (placed) {
        const Vector3 p = transform().position();
        const ALfloat position[3] = {p.x, p.y, -p.z};
        // Keeps both distances above zero and in order, as the custom curve divides by the
        // maximum.
        const float reference = std::max(minDistance, 0.0001f);
        const float maximum = std::max(maxDistance, reference);
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(source_, AL_POSITION, position);
        alSourcef(source_, AL_REFERENCE_DISTANCE, reference);
        alSourcef(source_, AL_MAX_DISTANCE, maximum);
        alSourcef(source_, AL_ROLLOFF_FACTOR, 1.0f);
        switch (rolloffMode) {
            case AudioRolloffMode::Logarithmic:
                // With a reference of 1, a listener 4 away hears a quarter of the gain.
                alSourcei(source_, AL_DISTANCE_MODEL, AL_INVERSE_DISTANCE_CLAMPED);
                break;
            case AudioRolloffMode::Linear:
                alSourcei(source_, AL_DISTANCE_MODEL, AL_LINEAR_DISTANCE_CLAMPED);
                break;
            case AudioRolloffMode::Custom: {
                // The output has no curve model, so the curve's gain is worked out here.
                alSourcei(source_, AL_DISTANCE_MODEL, AL_NONE);
                const AudioListener* listener = AudioListener::Active();
                const Vector3 ear = listener != nullptr ? listener->transform().position() : Vector3(0.0f);
                // The curve is read by share of the maximum distance: 25 away with a maximum of
                // 100 reads it at 0.25.
                const float along = std::clamp(glm::distance(p, ear) / maximum, 0.0f, 1.0f);
                gain *= std::clamp(rolloffCurve.Evaluate(along), 0.0f, 1.0f);
                break;
            }
        }
    } else {
        // Flat: on a unit circle around the ears, which is where the stereo pan puts it.
        const float angle = std::clamp(std::isnan(panStereo) ? 0.0f : panStereo, -1.0f, 1.0f) *
                            static_cast<float>(std::numbers::pi / 2.0);
        // Pan 0 is straight ahead at (0, 0, -1) and pan 1 is fully right at (1, 0, 0).
        const ALfloat position[3] = {std::sin(angle), 0.0f, -std::cos(angle)};
        alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcefv(source_, AL_POSITION, position);
        alSourcei(source_, AL_DISTANCE_MODEL, AL_NONE);
    }
    // Groups may boost up to +20 dB, past OpenAL's default ceiling of 1.
    alSourcef(source_, AL_MAX_GAIN, 10.0f);
    alSourcef(source_, AL_GAIN, gain);

    const OpenAlExtensions& efx = OpenAlExtensions::Instance();
    if (!efx.hasEffects()) return;
    // The lowest cutoff wins among the group chain and this object's enabled filters;
    // bypassEffects overrides both.
    float cutoff = group != nullptr ? group->EffectiveCutoff() : AudioLowPassFilter::kOpenCutoff;
    for (const AudioLowPassFilter* f : sceneObject().GetComponents<AudioLowPassFilter>()) {
        if (f->enabled()) cutoff = std::min(cutoff, f->cutoffFrequency);
    }
    const float highBand = bypassEffects ? 1.0f : AudioLowPassFilter::HighBandGain(cutoff);
    if (filter_ != 0 && highBand < 1.0f) {
        efx.alFilterf(filter_, AL_LOWPASS_GAIN, 1.0f);
        efx.alFilterf(filter_, AL_LOWPASS_GAINHF, highBand);
        // The source copies the filter's settings when it is attached, so attach again after every change.
        alSourcei(source_, AL_DIRECT_FILTER, static_cast<ALint>(filter_));
    } else {
        alSourcei(source_, AL_DIRECT_FILTER, AL_FILTER_NULL);
    }
    const bool sends = effectSlot != 0 && placed && !bypassReverbZones && reverbZoneMix > 0.0f;
    // Written even when nothing is sent, so a source that turns flat or leaves the zone loses its
    // earlier send.
    alSource3i(source_, AL_AUXILIARY_SEND_FILTER, sends ? static_cast<ALint>(effectSlot) : AL_EFFECTSLOT_NULL, 0,
               AL_FILTER_NULL);
}

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip_)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("priority", &AudioSource::priority)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("ignoreListenerVolume", &AudioSource::ignoreListenerVolume)
        .Field("bypassEffects", &AudioSource::bypassEffects)
        .Field("bypassListenerEffects", &AudioSource::bypassListenerEffects)
        .Field("bypassReverbZones", &AudioSource::bypassReverbZones)
        .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("spread", &AudioSource::spread)
        .Field("dopplerLevel", &AudioSource::dopplerLevel)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Field("rolloffCurve", &AudioSource::rolloffCurve)
        .Field("spatialBlendCurve", &AudioSource::spatialBlendCurve)
        .Field("spatialize", &AudioSource::spatialize);
}

namespace {
const TypeRegistrar<AudioSource> registrar("AudioSource");
}

}  // namespace engine
