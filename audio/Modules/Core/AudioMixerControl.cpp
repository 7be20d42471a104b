/*
 * Moves the game's mixer parameters over time: volumes, low-pass style muffling, cinematic and
 * loading-screen mutes. Nearly every change ends in SetMixerFloat, which starts a tween on the
 * mixer parameter if the module is initialized and has a mixer. Opposite operations tag their
 * tweens with ids so that one can kill the other's before starting its own. Flags for the
 * cinematic and loading states rise at once and are cleared by delayed calls, which a new start
 * cancels.
 */
#include "audio/Modules/Core/AudioMixerControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/Modules/Core/AudioMath.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {
namespace {

bool ApproximatelyZero(float v) {
    return std::abs(v) < std::max(1e-6f * std::abs(v), 8.0f * std::numeric_limits<float>::denorm_min());
}

// The NaN test is needed because std::clamp would hand NaN back unchanged; here it becomes
// silence.
float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

// A straight line in decibels, unlike LinearToDb: 0 gives -80, 0.5 gives -40, and 1 or more gives
// 0.
float LinearMapDb(float volume) {
    return volume < 0.0f ? AudioMath::MinDb : std::min(volume, 1.0f) * 80.0f - 80.0f;
}

}  // namespace

AudioMixerControl::AudioMixerControl() = default;
AudioMixerControl::~AudioMixerControl() = default;

void AudioMixerControl::SetMixer(engine::AudioMixer* mixer) {
    _mixer = mixer;
}

bool AudioMixerControl::HasMixer(const char* operation) const {
    if (_mixer.Get() != nullptr) return true;
    // Without a mixer nothing can move; said once, in the device log, so a missing assignment is found.
    engine::Log::WarningOnce("audio.mixer-control.no-mixer",
                             std::string("AudioMixerControl has no mixer assigned: ") + operation +
                                 " and every other mixer change is skipped; assign the game's mixer",
                             this);
    return false;
}

void AudioMixerControl::SetMixerFloat(const std::string& param, float value, float duration,
                                      const std::string& tweenId) {
    if (!IsInitialized() || !HasMixer("SetMixerFloat")) return;
    // The tween outlives this call, so the lambdas hold their own copies of the reference and the
    // name and check the mixer at each step. A later SetMixer does not redirect a tween already
    // running.
    engine::Ref<engine::AudioMixer> mixer = _mixer;
    auto tween = engine::Tweens::To(
        [mixer, param] {
            float current = 0.0f;
            if (mixer) mixer->GetFloat(param, current);
            return current;
        },
        [mixer, param](float v) {
            if (mixer) mixer->SetFloat(param, v);
        },
        value, duration);
    // Unscaled time keeps fades moving while game time is stopped, and the target lets OnDestroy
    // kill them.
    tween.SetUpdate(engine::UpdateType::Unscaled).SetTarget(this);
    // A tween without an id cannot be reached by KillTweens. Starting one does not stop an earlier
    // tween on the same parameter, so callers that reverse a change kill by id first.
    if (!tweenId.empty()) tween.SetId(tweenId);
}

void AudioMixerControl::KillTweens(const std::string& id) {
    engine::Tweens::Kill(std::string_view(id));
}

void AudioMixerControl::SetSoundVolume(float volume) {
    // The clamped value is what gets stored, sent and reported: 1.5 becomes 1 and 0 dB. Storing
    // and reporting happen even when SetMixerFloat skips the mixer.
    _soundVolume = Clamp01(volume);
    SetMixerFloat(_sfxBusParam, AudioMath::LinearToDb(_soundVolume));
    _onSoundVolumeChanged(_soundVolume);
}

void AudioMixerControl::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    SetMixerFloat(_musicBusParam, AudioMath::LinearToDb(_musicVolume));
    _onMusicVolumeChanged(_musicVolume);
}

bool AudioMixerControl::IsSoundMutedInMixer() const {
    // Judges the stored volume, not the mixer, so AdjustSoundVolume or a loading mute does not
    // count as muted.
    return ApproximatelyZero(_soundVolume);
}

bool AudioMixerControl::IsMusicMutedInMixer() const {
    return ApproximatelyZero(_musicVolume);
}

bool AudioMixerControl::Holds(const engine::ObjectHandle& holder, const engine::Object* muffler) {
    const engine::Object* current = engine::Object::Resolve(holder);
    // Null does not match an empty handle, so a muffle made with a null muffler has no holder:
    // anyone may replace it, but an unmuffle needs a real object.
    return current != nullptr && current == muffler;
}

void AudioMixerControl::MuffleMusic(float frequency, const engine::Object* muffler, float duration) {
    // Without a mixer nothing is muffled, so nothing is held: a held filter would shut out every later muffle.
    if (!HasMixer("MuffleMusic")) return;
    // A holder that was destroyed holds nothing any more.
    if (engine::Object::Resolve(_currentMusicMuffler) != nullptr && !Holds(_currentMusicMuffler, muffler)) return;
    // The current holder may call again to change the cutoff. While A holds the filter, a call
    // from B is ignored and is not remembered for later.
    SetMixerFloat(_gameMusicFilter, frequency, duration);
    _currentMusicMuffler = muffler != nullptr ? muffler->handle() : engine::ObjectHandle{};
}

void AudioMixerControl::UnMuffleMusic(const engine::Object* muffler, float duration) {
    if (!Holds(_currentMusicMuffler, muffler)) return;
    SetMixerFloat(_gameMusicFilter, OpenCutoff, duration);
    _currentMusicMuffler = {};
}

void AudioMixerControl::MuffleSounds(float frequency, const engine::Object* muffler, float duration) {
    if (!HasMixer("MuffleSounds")) return;
    if (engine::Object::Resolve(_currentSoundMuffler) != nullptr && !Holds(_currentSoundMuffler, muffler)) return;
    SetMixerFloat(_gameSoundsFilter, frequency, duration);
    _currentSoundMuffler = muffler != nullptr ? muffler->handle() : engine::ObjectHandle{};
}

void AudioMixerControl::UnMuffleSounds(const engine::Object* muffler, float duration) {
    if (!Holds(_currentSoundMuffler, muffler)) return;
    SetMixerFloat(_gameSoundsFilter, OpenCutoff, duration);
    _currentSoundMuffler = {};
}

// Music and sounds have separate holders, so this may take one filter and be refused the other.
void AudioMixerControl::MuffleAll(float frequency, const engine::Object* muffler, float duration) {
    MuffleMusic(frequency, muffler, duration);
    MuffleSounds(frequency, muffler, duration);
}

void AudioMixerControl::UnMuffleAll(const engine::Object* muffler, float duration) {
    UnMuffleMusic(muffler, duration);
    UnMuffleSounds(muffler, duration);
}

void AudioMixerControl::SetCinematicAudio(bool audible, float durationIn, float durationOut) {
    if (!IsInitialized()) return;
    const std::string tag = audible ? "CinematicStart" : "CinematicEnd";
    // The first duration drives the two cinematic parameters and the second the two game ones,
    // whichever way the switch goes. All four share a tag, so the opposite call can kill them
    // together.
    SetMixerFloat(_cinematicSoundsVolume, audible ? Audible : Silent, durationIn, tag);
    SetMixerFloat(_gameSoundsVol, audible ? Silent : Audible, durationOut, tag);
    SetMixerFloat(_cinematicMusicVolume, audible ? Audible : Silent, durationIn, tag);
    SetMixerFloat(_gameMusicVol, audible ? Silent : MusicVolumeBump, durationOut, tag);
}

void AudioMixerControl::ClearLater(engine::Tween& pending, bool& flag, float seconds) {
    // Without this kill, an older delayed call would clear the flag sooner than the newest request
    // asks.
    pending.Kill();
    bool* target = &flag;
    pending = engine::Tweens::DelayedCall(
        seconds, [target] { *target = false; }, true);
    // The callback writes through a raw pointer into this object, so it must be killed with it;
    // OnDestroy does that by target.
    pending.SetTarget(this);
}

void AudioMixerControl::CinematicStart() {
    CinematicStart(0.15f);
}

void AudioMixerControl::CinematicStart(float time) {
    // The end tweens drive the same parameters towards the opposite values, so they go before the
    // new ones start.
    KillTweens("CinematicEnd");
    SetCinematicAudio(true, time, 7.0f);
    // A clear still pending from the last end would drop the flag in the middle of this cinematic.
    _cinematicClear.Kill();
    _mixerInCinematicState = true;
}

void AudioMixerControl::CinematicEnd() {
    KillTweens("CinematicStart");
    SetCinematicAudio(false, 0.15f, 7.0f);
    // The flag drops after 1 second while the game parameters take 7 to settle; the overload below
    // uses its time for both.
    ClearLater(_cinematicClear, _mixerInCinematicState, 1.0f);
}

void AudioMixerControl::CinematicEnd(float time) {
    KillTweens("CinematicStart");
    SetCinematicAudio(false, 0.15f, time);
    ClearLater(_cinematicClear, _mixerInCinematicState, time);
}

void AudioMixerControl::AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                                            const std::string& killOperationId, const std::string& thisOperationId,
                                            float duration) {
    if (!IsInitialized()) return;
    // Both kills come before the new tween, which carries thisOperationId and would otherwise be
    // killed too. Reusing an id replaces the earlier run instead of stacking on it.
    if (!killOperationId.empty()) KillTweens(killOperationId);
    if (!thisOperationId.empty()) KillTweens(thisOperationId);
    SetMixerFloat(parameterName, parameterValue, duration, thisOperationId);
}

void AudioMixerControl::LoadingScreenStart() {
    // Checked here so that the loading flag is not raised when nothing can be muted.
    if (_mixer.Get() == nullptr) {
        DebugAudio::LogError("AudioMixerControl: no mixer assigned, the loading screen cannot mute the game");
        return;
    }
    SetMixerFloat(_gameSoundsVol, Silent, _loadingScreenMuteTimeIn);
    KillTweens("UnmuteAmb");
    SetMixerFloat(_ambienceSoundsVol, Silent, 0.01f, "MuteAmb");
    // Cancels the clear left by a recent LoadingScreenEnd, which would otherwise drop the flag
    // during this loading screen.
    _loadingClear.Kill();
    _mixerInLoadingState = true;
}

void AudioMixerControl::LoadingScreenEnd() {
    if (_mixer.Get() == nullptr) {
        DebugAudio::LogError("AudioMixerControl: no mixer assigned, the loading screen cannot unmute the game");
        return;
    }
    SetMixerFloat(_gameSoundsVol, Audible, _loadingScreenMuteTimeOut);
    KillTweens("MuteAmb");
    // The field is negated, so a setting of 10 brings ambience back to -10 dB, not to full level.
    SetMixerFloat(_ambienceSoundsVol, -AmbienceVolumeWithMusic, 0.15f, "UnmuteAmb");
    ClearLater(_loadingClear, _mixerInLoadingState, 1.0f);
}

void AudioMixerControl::MixerSnap() {
    if (engine::AudioMixer* mixer = _mixer.Get()) mixer->FindSnapshot("Snapshot");
}

void AudioMixerControl::CaptureMixerState() {
    _lastMixerState.clear();
    _captured = true;
    engine::AudioMixer* mixer = _mixer.Get();
    if (mixer == nullptr) {
        // Called for its one-time warning; the result is already known.
        HasMixer("CaptureMixerState");
        return;
    }
    for (const std::string* param :
         {&_sfxBusParam, &_musicBusParam, &_gameSoundsFilter, &_gameMusicFilter, &_gameSoundsVol, &_gameMusicVol,
          &_cinematicSoundsVolume, &_cinematicMusicVolume, &_ambienceSoundsVol}) {
        float value = 0.0f;
        // An unreadable parameter is left out of the list, so a restore does not write the
        // placeholder 0 to it.
        if (mixer->GetFloat(*param, value)) {
            _lastMixerState.emplace_back(*param, value);
        } else {
            DebugAudio::LogWarning("Could not read mixer param '" + *param + "'");
        }
    }
}

void AudioMixerControl::RestoreMixerState(float duration) {
    if (!_captured) return;
    // The list is kept, so the same capture can be restored more than once until the next capture
    // replaces it.
    for (const auto& [param, value] : _lastMixerState)
        SetMixerFloat(param, value, duration);
}

// Moves the mixer alone: the stored volume stays and no change is reported, so RefreshSoundVolume
// can go back to the stored setting. The input is not clamped and must not be negative.
void AudioMixerControl::AdjustSoundVolume(float linearVolume, float duration) {
    SetMixerFloat(_sfxBusParam, AudioMath::LinearToDb(linearVolume), duration);
}

void AudioMixerControl::AdjustMusicVolume(float linearVolume, float duration) {
    SetMixerFloat(_musicBusParam, AudioMath::LinearToDb(linearVolume), duration);
}

void AudioMixerControl::RefreshSoundVolume() {
    SetVolume(_sfxBusParam, _soundVolume);
}

void AudioMixerControl::RefreshMusicVolume() {
    SetVolume(_musicBusParam, _musicVolume);
}

void AudioMixerControl::SetVolume(const std::string& param, float volume) {
    SetMixerFloat(param, LinearMapDb(volume), MixerSoundVolumeAdjustTime);
}

void AudioMixerControl::OnDestroy() {
    // Ends the tweens and delayed flag clears targeted at this object before its members go away.
    engine::Tweens::Kill(this);
}

void AudioMixerControl::Reflect(engine::TypeBuilder<AudioMixerControl>& t) {
    t.Field("_mixer", &AudioMixerControl::_mixer)
        .Field("_loadingScreenMuteTimeIn", &AudioMixerControl::_loadingScreenMuteTimeIn)
        .Field("_loadingScreenMuteTimeOut", &AudioMixerControl::_loadingScreenMuteTimeOut)
        .Field("AmbienceVolumeWithMusic", &AudioMixerControl::AmbienceVolumeWithMusic)
        .Field("MusicVolumeBump", &AudioMixerControl::MusicVolumeBump)
        .Field("MixerSoundVolumeAdjustTime", &AudioMixerControl::MixerSoundVolumeAdjustTime);
}

namespace {
const engine::TypeRegistrar<AudioMixerControl> registrar("AudioMixerControl");
}

}  // namespace vexa
