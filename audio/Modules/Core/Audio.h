// The audio framework's entry: lives across scene loads, holds the module components and hands each out through its
// interface, starting it on first use.
#pragma once

#include <string>
#include <string_view>

#include "audio/Modules/Core/AudioSingleton.h"
#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Modules/Core/IAudioCore.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

class AmbienceSourcePlayer;
class AmbientPresetPlayer;
class AudioMixerControl;
class AudioPlayback;
class AudioPauseManager;
class AudioResources;
class DynamicAmbience;
class DynamicFootsteps;
class FlyingCurrencySounds;
class SoundEffectQueue;
class Sounds;
class DynamicListener;
class MusicPlayer;

class Audio : public AudioSingleton<Audio>, public IAudioCore {
public:
    Audio();
    ~Audio() override;

    static IAudioCore* GetCore();
    // The running instance's playback module, or none while no audio object lives.
    static IAudioPlayback* CurrentPlayback();
    // The running instance's mixer control, or none while no audio object lives.
    static IAudioMixerControl* CurrentMixerControl();
    // The running instance's sound set, or none while no audio object or resources module lives.
    static vexa::Sounds* CurrentSounds();

    IAudioPlayback* Playback() override;
    IAudioMixerControl* MixerControl() override;
    IAudioResources* Resources() override;
    IAmbientPresetPlayer* AmbientPresetPlayer() override;
    IAmbienceSourcePlayer* AmbienceSourcePlayer() override;
    IDynamicListener* Listener() override;
    IMusicPlayer* MusicPlayer() override;
    IDynamicAmbience* AmbientSurfaceDetection() override;
    IDynamicFootsteps* Footsteps() override;
    IFlyingCurrencySounds* FlyingCurrency() override;
    ISoundEffectQueue* SoundEffectQueue() override;
    IAudioPauseManager* PauseManager() override;

    bool debugShowLogs = false;
    bool debugShowWarnings = false;
    bool debugShowErrors = false;
    void ApplyDebugSettings();
    void Start() override;

    // Assigning modules in code, as content does through the fields.
    void SetPlaybackModule(AudioPlayback* module);
    void SetMixerControlModule(AudioMixerControl* module);
    void SetResourcesModule(AudioResources* module);
    void SetAmbientPresetPlayerModule(vexa::AmbientPresetPlayer* module);
    void SetAmbienceSourcePlayerModule(vexa::AmbienceSourcePlayer* module);
    void SetListenerModule(DynamicListener* module);
    void SetMusicPlayerModule(vexa::MusicPlayer* module);
    void SetAmbientSurfaceDetectionModule(DynamicAmbience* module);
    void SetFootstepsModule(DynamicFootsteps* module);
    void SetFlyingCurrencyModule(FlyingCurrencySounds* module);
    void SetSoundEffectQueueModule(vexa::SoundEffectQueue* module);
    void SetPauseManagerModule(AudioPauseManager* module);

    // The shared lazy start: null (with a warning) for a missing module; the module's start-up on the first read,
    // the flag set only after it returned.
    template <class I, class M>
    static I* LazyLoadModule(const engine::Ref<M>& module, bool& initialized, std::string_view reportedName) {
        M* m = module.Get();
        if (m == nullptr) {
            DebugAudio::LogWarning("The audio module '" + std::string(reportedName) + "' is missing or not assigned.");
            return nullptr;
        }
        if (!initialized) {
            m->InitializeModule();
            initialized = true;
        }
        return m;
    }

    static void Reflect(engine::TypeBuilder<Audio>& t);

private:
    engine::Ref<AudioPlayback> _playbackModule;
    engine::Ref<AudioMixerControl> _mixerControlModule;
    engine::Ref<AudioResources> _resourcesModule;
    engine::Ref<vexa::AmbientPresetPlayer> _ambientPresetPlayerModule;
    engine::Ref<vexa::AmbienceSourcePlayer> _ambientSourcePlayerModule;
    engine::Ref<DynamicListener> _listenerModule;
    engine::Ref<vexa::MusicPlayer> _musicPlayerModule;
    engine::Ref<DynamicAmbience> _ambientSurfaceDetectionModule;
    engine::Ref<DynamicFootsteps> _footstepsModule;
    engine::Ref<FlyingCurrencySounds> _flyingCurrencyModule;
    engine::Ref<vexa::SoundEffectQueue> _soundEffectQueueModule;
    engine::Ref<AudioPauseManager> _pauseManagerModule;
    bool _playbackInitialized = false;
    bool _mixerControlInitialized = false;
    bool _resourcesInitialized = false;
    bool _ambientPresetPlayerInitialized = false;
    bool _ambientSourcePlayerInitialized = false;
    bool _listenerInitialized = false;
    bool _musicPlayerInitialized = false;
    bool _ambientSurfaceDetectionInitialized = false;
    bool _footstepsInitialized = false;
    bool _flyingCurrencyInitialized = false;
    bool _soundEffectQueueInitialized = false;
    bool _pauseManagerInitialized = false;
};

}  // namespace vexa
