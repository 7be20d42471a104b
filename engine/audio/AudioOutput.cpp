#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlExtensions.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

constexpr int kChunkFrames = 1024;

struct OutputState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool tried = false;
    std::uint32_t generation = 1;
    std::int64_t rendered = 0;
    std::int64_t stepped = 0;  // what the frame step has asked for, apart from direct renders
    bool capturing = false;
    std::vector<float> captured;
    std::vector<float> scratch = std::vector<float>(static_cast<size_t>(kChunkFrames) * AudioOutput::kChannels);
    std::vector<AudioSource*> sources;
    std::vector<ALuint> buffers;  // every clip buffer made on the device, freed before it closes
    bool closeAtExit = false;
    ALuint slot = 0;
    ALuint reverb = 0;
    bool zoneActive = false;
};

// Never destroyed: clips and sources held by content assets go away at exit, after any static of this file would.
OutputState& S() {
    static OutputState* const state = new OutputState;
    return *state;
}

float Millibels(int mb, float most) {
    return std::clamp(std::pow(10.0f, static_cast<float>(mb) / 2000.0f), 0.0f, most);
}

// Game space is left-handed with +z forward; OpenAL's is right-handed with -z forward.
void ToAl(const Vector3& v, ALfloat* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

void PlaceListener() {
    AudioListener* listener = AudioListener::Active();
    ALfloat position[3] = {0.0f, 0.0f, 0.0f};
    ALfloat orientation[6] = {0.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f};
    if (listener != nullptr) {
        const Transform& t = listener->transform();
        ToAl(t.position(), position);
        ToAl(t.forward(), orientation);
        ToAl(t.up(), orientation + 3);
    }
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

void LoadReverb() {
    OutputState& s = S();
    const OpenAlExtensions& efx = OpenAlExtensions::Instance();
    if (s.slot == 0) return;
    AudioListener* listener = AudioListener::Active();
    const AudioReverbZone* zone =
        AudioReverbZone::Around(listener != nullptr ? listener->transform().position() : Vector3(0.0f));
    s.zoneActive = zone != nullptr;
    if (zone == nullptr) {
        efx.alAuxiliaryEffectSloti(s.slot, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
        return;
    }
    efx.alEffectf(s.reverb, AL_REVERB_GAIN, Millibels(zone->room, 1.0f));
    efx.alEffectf(s.reverb, AL_REVERB_GAINHF, Millibels(zone->roomHF, 1.0f));
    efx.alEffectf(s.reverb, AL_REVERB_DECAY_TIME, std::clamp(zone->decayTime, 0.1f, 20.0f));
    efx.alEffectf(s.reverb, AL_REVERB_DECAY_HFRATIO, std::clamp(zone->decayHFRatio, 0.1f, 2.0f));
    efx.alEffectf(s.reverb, AL_REVERB_REFLECTIONS_GAIN, Millibels(zone->reflections, 3.16f));
    efx.alEffectf(s.reverb, AL_REVERB_LATE_REVERB_GAIN, Millibels(zone->reverb, 10.0f));
    // A slot copies its effect's settings when the effect is attached, so attach again after every change.
    efx.alAuxiliaryEffectSloti(s.slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(s.reverb));
}

// OpenAL Soft complains at exit about whatever a device still holds, so it is taken apart from the top: the sources
// (with their filters), the clip buffers, the reverb effect and its slot, the context, the device. Names made on it
// are stale from here on, so nothing that outlives the device touches them.
void CloseDevice() {
    OutputState& s = S();
    const OpenAlExtensions& efx = OpenAlExtensions::Instance();
    if (s.context != nullptr) {
        for (AudioSource* source : s.sources)
            source->Stop();
        if (!s.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(s.buffers.size()), s.buffers.data());
        if (efx.hasEffects()) {
            if (s.slot != 0) efx.alDeleteAuxiliaryEffectSlots(1, &s.slot);
            if (s.reverb != 0) efx.alDeleteEffects(1, &s.reverb);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(s.context);
    }
    if (s.device != nullptr) alcCloseDevice(s.device);
    if (s.device != nullptr || s.context != nullptr) ++s.generation;
    s.device = nullptr;
    s.context = nullptr;
    s.buffers.clear();
    s.slot = 0;
    s.reverb = 0;
    s.zoneActive = false;
}

const struct AudioStepRegistrar {
    AudioStepRegistrar() {
        Systems::Add(FrameSlot::Audio, "audio output", [] { AudioOutput::Step(); });
    }
} registrar;

const ProcessReset reset{[] { AudioOutput::ResetForTests(); }};

}  // namespace

std::int64_t AudioOutput::samplesRendered() {
    return S().rendered;
}

double AudioOutput::dspTime() {
    return static_cast<double>(S().rendered) / kSampleRate;
}

bool AudioOutput::available() {
    return EnsureDevice();
}

std::uint32_t AudioOutput::deviceGeneration() {
    return S().generation;
}

bool AudioOutput::EnsureDevice() {
    OutputState& s = S();
    if (s.context != nullptr) return true;
    if (s.tried) return false;
    s.tried = true;
    OpenAlExtensions& ext = OpenAlExtensions::Instance();
    if (!ext.LoadLoopback()) {
        Log::WarningOnce("audio.loopback", "audio: OpenAL Soft has no loopback device; the game runs silent");
        return false;
    }
    s.device = ext.alcLoopbackOpenDeviceSOFT(nullptr);
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 kSampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (s.device != nullptr) s.context = alcCreateContext(s.device, attributes);
    if (s.context == nullptr || alcMakeContextCurrent(s.context) != ALC_TRUE) {
        CloseDevice();
        Log::WarningOnce("audio.device", "audio: the loopback device did not open; the game runs silent");
        return false;
    }
    ++s.generation;
    // However the process ends (its last frame, an error, an interrupt), the device goes before OpenAL's own clean-up.
    if (!s.closeAtExit) {
        s.closeAtExit = true;
        std::atexit([] { CloseDevice(); });
    }
    if (alIsExtensionPresent("AL_EXT_SOURCE_DISTANCE_MODEL") == AL_TRUE) alEnable(AL_SOURCE_DISTANCE_MODEL);
    alDistanceModel(AL_NONE);
    if (ext.LoadEffects(s.device)) {
        ext.alGenAuxiliaryEffectSlots(1, &s.slot);
        ext.alGenEffects(1, &s.reverb);
        ext.alEffecti(s.reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        if (alGetError() != AL_NO_ERROR) s.slot = 0;
    } else {
        Log::WarningOnce("audio.efx", "audio: OpenAL Soft has no effects extension; low-pass and reverb are off");
    }
    return true;
}

unsigned AudioOutput::effectSlot() {
    return S().zoneActive ? S().slot : 0;
}

void AudioOutput::Register(AudioSource& source) {
    S().sources.push_back(&source);
}

void AudioOutput::Unregister(AudioSource& source) {
    std::erase(S().sources, &source);
}

void AudioOutput::DetachBuffer(unsigned buffer) {
    for (AudioSource* source : S().sources)
        source->DetachBuffer(buffer);
    std::erase(S().buffers, buffer);
}

void AudioOutput::NoteBuffer(unsigned buffer) {
    S().buffers.push_back(buffer);
}

void AudioOutput::Render(int frames) {
    OutputState& s = S();
    if (frames <= 0) return;
    // Nothing to hear opens no device; the clock runs all the same.
    const bool device = s.context != nullptr || (!s.sources.empty() && EnsureDevice());
    if (device) {
        PlaceListener();
        LoadReverb();
        for (AudioSource* source : s.sources)
            source->ApplySettings(effectSlot());
    }
    std::int64_t remaining = frames;
    while (remaining > 0) {
        // Sources may stop or start others from nothing but the clock, so walk a copy-free index loop.
        for (size_t i = 0; i < s.sources.size(); ++i)
            s.sources[i]->RunEvents(s.rendered);
        std::int64_t chunk = std::min<std::int64_t>(remaining, kChunkFrames);
        for (const AudioSource* source : s.sources) {
            const std::int64_t next = source->NextEventSample();
            if (next > s.rendered) chunk = std::min(chunk, next - s.rendered);
        }
        if (device) {
            OpenAlExtensions::Instance().alcRenderSamplesSOFT(s.device, s.scratch.data(), static_cast<ALCsizei>(chunk));
        } else {
            std::fill(s.scratch.begin(), s.scratch.end(), 0.0f);
        }
        if (s.capturing) {
            s.captured.insert(s.captured.end(), s.scratch.begin(), s.scratch.begin() + chunk * kChannels);
        }
        s.rendered += chunk;
        remaining -= chunk;
    }
    for (size_t i = 0; i < s.sources.size(); ++i)
        s.sources[i]->RunEvents(s.rendered);
    for (AudioSource* source : s.sources)
        source->NoticeEnded();
}

void AudioOutput::Step() {
    OutputState& s = S();
    const std::int64_t target = std::llround(Time::unscaledTime() * kSampleRate);
    // A hitch of more than a few seconds is dropped rather than rendered: nobody hears it, and a frame stays short.
    const std::int64_t due = std::clamp<std::int64_t>(target - s.stepped, 0, 4 * kSampleRate);
    s.stepped = std::max(s.stepped, target);
    Render(static_cast<int>(due));
}

void AudioOutput::SetCapturing(bool capturing) {
    S().capturing = capturing;
}

const std::vector<float>& AudioOutput::captured() {
    return S().captured;
}

void AudioOutput::ClearCaptured() {
    S().captured.clear();
}

void AudioOutput::RestartOutput() {
    for (AudioSource* source : S().sources)
        source->Rewind();
}

void AudioOutput::Close() {
    OutputState& s = S();
    CloseDevice();
    s.tried = false;
}

bool AudioOutput::deviceOpen() {
    return S().device != nullptr;
}

void AudioOutput::ResetForTests() {
    OutputState& s = S();
    CloseDevice();
    const std::uint32_t generation = s.generation + 1;
    const bool closeAtExit = s.closeAtExit;
    std::vector<AudioSource*> sources = std::move(s.sources);
    s = OutputState{};
    s.generation = generation;
    s.closeAtExit = closeAtExit;
    s.sources = std::move(sources);
}

}  // namespace engine
