// The mixer module: the only code that moves the mixer's main exposed parameters, each change a tween in unscaled
// time so it runs while the game is paused.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Core/IAudioMixerControl.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/tween/Tween.h"

namespace engine {
// Keeps the module's mixer reference, the names of the exposed parameters, the two player volumes
// and the state flags that game code reads. Stored volumes and the levels in the mixer are
// separate: the Adjust methods tween a bus and leave the stored value alone, while the Refresh
// methods work from the linear map. Muffling records its holder in one handle per filter, and each
// state flag has its own delayed clear.
class AudioMixer;
}

namespace vexa {

class AudioMixerControl : public AudioModuleBase, public IAudioMixerControl {
public:
    // The bottom of the linear volume map: volume 0 gives 0 * 80 - 80 = -80 dB, and volume 1 gives
    // 0 dB, which equals Audible.
    static constexpr float Silent = -80.0f;
    static constexpr float Audible = 0.0f;
    // In hertz, above the roughly 20 kHz limit of human hearing, so a low-pass filter set here
    // lets everything audible through.
    static constexpr float OpenCutoff = 22000.0f;

    AudioMixerControl();
    ~AudioMixerControl() override;

    // May be null, when no mixer has been assigned or the assigned one has been destroyed, so test
    // it before use.
    engine::AudioMixer* mixer() const { return _mixer.Get(); }
    void SetMixer(engine::AudioMixer* mixer);

    float _loadingScreenMuteTimeIn = 0.1f;
    float _loadingScreenMuteTimeOut = 1.0f;
    float AmbienceVolumeWithMusic = 12.0f;
    float MusicVolumeBump = 0.0f;
    // Seconds taken by the Refresh tweens; the Adjust methods take their own duration argument
    // instead.
    float MixerSoundVolumeAdjustTime = 0.5f;

    // These getters return references to the module's own strings, so copy the name if it must
    // outlive the module.
    const std::string& SfxBusParam() const { return _sfxBusParam; }
    const std::string& MusicBusParam() const { return _musicBusParam; }
    const std::string& GameSoundsFilter() const { return _gameSoundsFilter; }
    const std::string& GameMusicFilter() const { return _gameMusicFilter; }
    const std::string& GameSoundsVol() const { return _gameSoundsVol; }
    const std::string& GameMusicVol() const { return _gameMusicVol; }
    const std::string& CinematicSoundsVolume() const { return _cinematicSoundsVolume; }
    const std::string& CinematicMusicVolume() const { return _cinematicMusicVolume; }
    const std::string& AmbienceSoundsVol() const { return _ambienceSoundsVol; }

    // The stored volume, not the current bus level: after AdjustSoundVolume the two can differ.
    float SoundVolume() const override { return _soundVolume; }
    void SetSoundVolume(float volume) override;
    float MusicVolume() const override { return _musicVolume; }
    void SetMusicVolume(float volume) override;
    bool MixerInCinematicState() const override { return _mixerInCinematicState; }
    // Writes the flag only. It neither moves the mixer nor touches _cinematicClear, so a clear
    // that is already pending can still turn the flag off later.
    void SetMixerInCinematicState(bool value) { _mixerInCinematicState = value; }
    bool MixerInLoadingState() const override { return _mixerInLoadingState; }
    void SetMixerInLoadingState(bool value) { _mixerInLoadingState = value; }
    engine::Event<float>& OnSoundVolumeChanged() override { return _onSoundVolumeChanged; }
    engine::Event<float>& OnMusicVolumeChanged() override { return _onMusicVolumeChanged; }

    // C++ takes default arguments from the static type of the call, not from the override, so the
    // defaults here must stay equal to those in IAudioMixerControl or the same call would act
    // differently through the interface.
    void MuffleAll(float frequency, const engine::Object* muffler, float duration = 1.0f) override;
    void UnMuffleAll(const engine::Object* muffler, float duration = 1.0f) override;
    void MuffleMusic(float frequency, const engine::Object* muffler, float duration = 1.0f) override;
    void UnMuffleMusic(const engine::Object* muffler, float duration = 1.0f) override;
    void MuffleSounds(float frequency, const engine::Object* muffler, float duration = 1.0f) override;
    void UnMuffleSounds(const engine::Object* muffler, float duration = 1.0f) override;

    void CinematicStart() override;
    void CinematicEnd() override;
    void CinematicStart(float time) override;
    void CinematicEnd(float time) override;

    void AdjustAnyMixerParam(const std::string& parameterName, float parameterValue,
                             const std::string& killOperationId = "", const std::string& thisOperationId = "",
                             float duration = 1.0f) override;
    void LoadingScreenStart() override;
    void LoadingScreenEnd() override;
    bool IsSoundMutedInMixer() const override;
    bool IsMusicMutedInMixer() const override;
    void MixerSnap() override;
    void CaptureMixerState() override;
    void RestoreMixerState(float duration = 1.0f) override;

    // Tween a volume bus to LinearToDb(v) without storing it or raising an event.
    void AdjustSoundVolume(float linearVolume, float duration = 1.0f);
    void AdjustMusicVolume(float linearVolume, float duration = 1.0f);
    // The linear map: below 0 gives -80 dB, else min(v, 1) * 80 - 80 dB, over MixerSoundVolumeAdjustTime.
    void RefreshSoundVolume();
    // Worked values of the map: 0.5 gives -40 dB, 0.75 gives -20 dB, and 1.5 is capped at 1 and
    // gives 0 dB.
    void RefreshMusicVolume();
    void SetVolume(const std::string& param, float volume);

    void SetMixerFloat(const std::string& param, float value, float duration = 1.0f, const std::string& tweenId = "");
    static void KillTweens(const std::string& id);

    void OnDestroy() override;
    static void Reflect(engine::TypeBuilder<AudioMixerControl>& t);

protected:
    // Nothing to start, so the base's InitializeModule only sets its flag and logs; no mixer is
    // looked up or checked here.
    void InitModule() override {}
    const char* ModuleName() const override { return "AudioMixerControl"; }

private:
    void SetCinematicAudio(bool audible, float durationIn = 0.15f, float durationOut = 7.0f);
    // A delayed clear of a flag, replacing the previous one of the same flag so a new start keeps its flag.
    void ClearLater(engine::Tween& pending, bool& flag, float seconds);
    bool HasMixer(const char* operation) const;
    static bool Holds(const engine::ObjectHandle& holder, const engine::Object* muffler);

    engine::Ref<engine::AudioMixer> _mixer;
    // These strings are lookup keys that must match the parameter names exposed by the mixer
    // exactly. The compiler cannot check this, so rename both sides together.
    std::string _sfxBusParam = "SfxBusVol";
    std::string _musicBusParam = "MusicBusVol";
    std::string _gameSoundsFilter = "GameSoundsFilter";
    std::string _gameMusicFilter = "GameMusicFilter";
    // Key and member names differ here and below, so search for the string as well as the member
    // when tracing a parameter.
    std::string _gameSoundsVol = "GameVol";
    std::string _gameMusicVol = "GameMusicVol";
    std::string _cinematicSoundsVolume = "CinematicsVol";
    std::string _cinematicMusicVolume = "CinematicsMusicVol";
    std::string _ambienceSoundsVol = "AmbVol";

    float _soundVolume = 1.0f;
    float _musicVolume = 1.0f;
    bool _mixerInCinematicState = false;
    bool _mixerInLoadingState = false;
    // Separate holders for music and sounds, so a different object can own each filter at the same
    // time.
    engine::ObjectHandle _currentMusicMuffler;
    engine::ObjectHandle _currentSoundMuffler;
    engine::Event<float> _onSoundVolumeChanged;
    engine::Event<float> _onMusicVolumeChanged;
    // Parameter names paired with their values, so a restore can address each parameter by name.
    std::vector<std::pair<std::string, float>> _lastMixerState;
    bool _captured = false;
    // One pending clear per flag, so replacing the cinematic one leaves the loading one running.
    engine::Tween _cinematicClear;
    engine::Tween _loadingClear;
};

}  // namespace vexa
