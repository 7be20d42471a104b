/*
 * Copies a sound effect's settings onto an audio source in separate steps and judges whether a
 * sound is in range. The steps keep no state between calls: the listener's position is asked for
 * each time, and the two pools serve only to find a source's filter holder. The manager and pools
 * are borrowed pointers that may be null but must otherwise outlive this object. Air absorption
 * reads the source's position, so the source has to be placed before that step.
 */
#include "audio/Modules/Playback/AudioConfigurator.h"

#include <algorithm>
#include <cstdio>
#include <glm/geometric.hpp>
#include <string>

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/DynamicListener/ActiveListenerManager.h"
#include "audio/Modules/Playback/AirAbsorptionFilterHolder.h"
#include "audio/Modules/Playback/AudioSourcePool.h"
#include "audio/Scriptables/SoundEffect.h"
#include "audio/Scriptables/SoundSettings3D.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "framework/utils/SoundRandom.h"

namespace vexa {

AudioConfigurator::AudioConfigurator(ActiveListenerManager* listenerManager, AudioSourcePool* pool2D,
                                     AudioSourcePool* pool3D)
    : listenerManager_(listenerManager), pool2D_(pool2D), pool3D_(pool3D) {}

engine::Vector3 AudioConfigurator::ListenerPosition() const {
    return listenerManager_ != nullptr ? listenerManager_->GetListenerPosition() : engine::Vector3(0.0f);
}

void AudioConfigurator::ConfigureAudioSource(engine::AudioSource* source, const SoundEffect* effect,
                                             float pitchMultiplier, int clipIndex) const {
    if (source == nullptr || effect == nullptr) return;
    source->SetOutputAudioMixerGroup(effect->mixerRouting.Get());
    source->priority = effect->priority;
    engine::AudioClip* clip = nullptr;
    // An index outside the list leaves the clip null instead of reading past the end: with 3
    // clips, 0 to 2 are valid and 3 gives null.
    if (clipIndex >= 0 && clipIndex < static_cast<int>(effect->clips.size())) clip = effect->clips[clipIndex].Get();
    source->SetClip(clip);
    // The clamp comes before the multiplier: a fixed pitch of 5 with a multiplier of 0.5 gives 3 *
    // 0.5 = 1.5, not 2.5.
    const float pitch = effect->pitchRange ? SoundRandom::Range(effect->pitchSlider.x, effect->pitchSlider.y)
                                           : std::clamp(effect->pitch, -3.0f, 3.0f);
    source->pitch = pitch * pitchMultiplier;
    source->loop = effect->loop;
    // The source starts silent; the caller has to set the real level afterwards.
    source->volume = 0.0f;
    source->ignoreListenerPause = effect->ignoreListenerPause;
}

void AudioConfigurator::ConfigureSpatial(engine::AudioSource* source, const SoundEffect* effect, bool is3D) const {
    if (source == nullptr || effect == nullptr) return;
    if (!is3D) {
        source->spatialBlend = 0.0f;
        // Cleared together with the blend, since a reused source may still carry the values of an
        // earlier 3D play.
        source->dopplerLevel = 0.0f;
        return;
    }
    const SoundSettings3D* settings = effect->soundSettings3D.Get();
    if (settings == nullptr) {
        DebugAudio::LogWarning("No SoundSettings3D assigned for '" + effect->name() + "'. Using defaults.");
        source->spatialBlend = Default3DBlend;
        source->minDistance = Default3DMinDistance;
        source->maxDistance = Default3DMaxDistance;
        source->spread = Default3DSpread;
        source->dopplerLevel = 0.0f;
        source->rolloffMode = engine::AudioRolloffMode::Linear;
        return;
    }
    source->dopplerLevel = settings->dopplerLevel;
    source->spatialBlend = settings->blend;
    source->minDistance = settings->minDistance;
    source->maxDistance = settings->maxDistance;
    source->rolloffMode = settings->rolloffMode;
    source->spread = static_cast<float>(settings->spread);
    if (settings->useCustomVolumeCurves) {
        // Has to follow the plain rolloffMode assignment above, which would otherwise overwrite
        // Custom and leave the curve unused.
        source->rolloffMode = engine::AudioRolloffMode::Custom;
        source->rolloffCurve = settings->volumeCurve;
    }
    if (settings->useCustomBlendCurves) source->spatialBlendCurve = settings->blendCurve;
    source->spatialize = effect->spatialize;
}

void AudioConfigurator::ConfigureAirAbsorption(const SoundEffect* effect, engine::AudioSource* source) const {
    if (source == nullptr || effect == nullptr) return;
    const SoundSettings3D* settings = effect->soundSettings3D.Get();
    if (settings == nullptr) return;
    // Either pool may own the source, so the 3D pool is asked first and the 2D pool second.
    // Without a holder and its filter there is nothing to set.
    AirAbsorptionFilterHolder* holder = pool3D_ != nullptr ? pool3D_->HolderOf(source) : nullptr;
    if (holder == nullptr && pool2D_ != nullptr) holder = pool2D_->HolderOf(source);
    engine::AudioLowPassFilter* filter = holder != nullptr ? holder->Filter.Get() : nullptr;
    if (filter == nullptr) return;
    if (!settings->EnableAirAbsorption) {
        filter->SetEnabled(false);
        return;
    }
    filter->SetEnabled(true);
    // Stored on the holder because AudioSourcePool::ApplyAirAbsorption is given the holder and not
    // the effect, so later updates take their range from here.
    holder->airAbsorptionMinCutoff = settings->AirAbsorptionMinCutoff;
    holder->airAbsorptionMaxCutoff = settings->AirAbsorptionMaxCutoff;
    // The smaller range wins: a sound heard up to 50 with an absorption range of 20 is at its
    // dullest from 20 onwards.
    holder->maxDistance = std::min(settings->maxDistance, settings->MaxAirAbsorptionDistance);
    filter->cutoffFrequency = CalculateCutoffFrequency(effect, source->transform().position());
}

float AudioConfigurator::CalculateCutoffFrequency(const SoundEffect* effect, const engine::Vector3& position) const {
    const SoundSettings3D* settings = effect != nullptr ? effect->soundSettings3D.Get() : nullptr;
    if (settings == nullptr) return engine::AudioLowPassFilter::kOpenCutoff;
    const float range = std::min(settings->maxDistance, settings->MaxAirAbsorptionDistance);
    const float distance = glm::distance(ListenerPosition(), position);
    // With range 20 and distance 5, t is 0.25, and cutoffs of 22000 and 1000 give 22000 - 21000 *
    // 0.25 = 16750. A range of zero would divide by zero, so it is handled apart: the highest
    // cutoff exactly at the listener, the lowest everywhere else.
    const float t = range > 0.0f ? std::clamp(distance / range, 0.0f, 1.0f) : (distance > 0.0f ? 1.0f : 0.0f);
    return settings->AirAbsorptionMaxCutoff + (settings->AirAbsorptionMinCutoff - settings->AirAbsorptionMaxCutoff) * t;
}

void AudioConfigurator::ConfigureReverb(const SoundEffect* effect, engine::AudioSource* source) const {
    if (source == nullptr || effect == nullptr) return;
    source->bypassReverbZones = effect->ignoreReverbZone;
    if (const SoundSettings3D* settings = effect->soundSettings3D.Get())
        source->reverbZoneMix = settings->reverbZoneMix;
}

bool AudioConfigurator::IsSoundWithinMaxDistance(const SoundEffect* effect, const engine::Vector3* position,
                                                 const engine::Transform* targetTransform) const {
    if (effect == nullptr) return false;
    // A target that has been destroyed counts as none, so the origin is then what gets measured
    // against the listener.
    engine::Vector3 point(0.0f);
    if (position != nullptr) {
        point = *position;
    } else if (targetTransform != nullptr && engine::IsAlive(targetTransform)) {
        point = targetTransform->position();
    }
    const SoundSettings3D* settings = effect->soundSettings3D.Get();
    const float range = settings != nullptr ? settings->maxDistance : Default3DMaxDistance;
    const engine::Vector3 d = point - ListenerPosition();
    const float sqrDistance = glm::dot(d, d);
    // Comparing squares saves a square root: an offset of (3, 4, 0) gives 25, and with a range of
    // 5 the limit is 25 too, so the sound passes.
    const float sqrMax = range * range;
    if (sqrDistance > sqrMax) {
        char text[96];
        std::snprintf(text, sizeof(text), "(sqrDistance: %g, sqrMax: %g).", static_cast<double>(sqrDistance),
                      static_cast<double>(sqrMax));
        DebugAudio::LogWarning("Sound effect '" + effect->name() + "' is too far from the listener " + text);
        return false;
    }
    return true;
}

namespace {

// Real seconds, or the next frame for no delay, chosen in one await: clang 14 fails on this routine when it awaits in
// either branch of an if (the optimiser crashes) or when the two waits are separate routines (the fuzz build's
// assembler refuses it).
struct WaitRealSecondsOrNextFrame {
    float seconds;
    // Always suspends, so even with no delay the callback waits for a later frame and does not run
    // straight away.
    bool await_ready() const noexcept { return false; }
    void await_suspend(engine::Routine::Handle h) const {
        if (seconds > 0.0f) {
            engine::detail::SuspendOn(h, engine::detail::WaitKind::RealSeconds, seconds);
        } else {
            engine::detail::SuspendOn(h, engine::detail::WaitKind::NextFrame);
        }
    }
    void await_resume() const noexcept {}
};

}  // namespace

// Both parameters are taken by value and live in the routine's own frame during the wait. Whatever
// the callback captures by reference or pointer must still exist when it runs.
engine::Routine AudioConfigurator::DelayedCallRoutine(float delay, std::function<void()> callback) const {
    co_await WaitRealSecondsOrNextFrame{delay};
    // Calling an empty std::function would throw, hence the test.
    if (callback) callback();
}

}  // namespace vexa
