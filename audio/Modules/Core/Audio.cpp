/*
 * Gives the rest of the game one place to reach the audio modules. Static helpers find the running
 * instance, its accessors pass a module reference and a started flag to LazyLoadModule, and that
 * starts the module on first use and returns it as an interface. The concrete module headers are
 * included because turning a module pointer into its interface needs the full type. Static objects
 * at the end register the type and connect sound effects to the playback lookup.
 */
#include "audio/Modules/Core/Audio.h"

#include "audio/Modules/Core/AudioMixerControl.h"
#include "audio/Modules/Core/AudioPauseManager.h"
#include "audio/Modules/Core/AudioResources.h"
#include "audio/Modules/DynamicAmbience/DynamicAmbience.h"
#include "audio/Modules/DynamicFootsteps/DynamicFootsteps.h"
#include "audio/Modules/DynamicListener/DynamicListener.h"
#include "audio/Modules/Playback/AudioPlayback.h"
#include "audio/Modules/Playback/FlyingCurrencySounds.h"
#include "audio/Modules/Playback/SoundEffectQueue.h"
#include "audio/Modules/Players/AmbienceSourcePlayer.h"
#include "audio/Modules/Players/AmbientPresetPlayer.h"
#include "audio/Modules/Players/MusicPlayer.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/core/ProcessState.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {

Audio::Audio() = default;
Audio::~Audio() = default;

IAudioCore* Audio::GetCore() {
    return Instance();
}

// Can return null for two reasons, no instance or no module assigned, so callers check the result
// on each use. The call may also run the playback module's start-up.
IAudioPlayback* Audio::CurrentPlayback() {
    Audio* audio = Instance();
    return audio != nullptr ? audio->Playback() : nullptr;
}

IAudioMixerControl* Audio::CurrentMixerControl() {
    Audio* audio = Instance();
    return audio != nullptr ? audio->MixerControl() : nullptr;
}

// Goes from instance to resources module to sound set and gives null at the first link that is
// absent.
vexa::Sounds* Audio::CurrentSounds() {
    Audio* audio = Instance();
    IAudioResources* resources = audio != nullptr ? audio->Resources() : nullptr;
    return resources != nullptr ? resources->Sounds() : nullptr;
}

// The flag is set after InitializeModule returns, so a module must not ask for itself through its
// accessor during its own start-up: it would be started again from inside. The same holds for the
// accessors below.
IAudioPlayback* Audio::Playback() {
    return LazyLoadModule<IAudioPlayback>(_playbackModule, _playbackInitialized, "IAudioPlayback");
}

IAudioMixerControl* Audio::MixerControl() {
    return LazyLoadModule<IAudioMixerControl>(_mixerControlModule, _mixerControlInitialized, "IAudioMixerControl");
}

IAudioResources* Audio::Resources() {
    return LazyLoadModule<IAudioResources>(_resourcesModule, _resourcesInitialized, "IAudioResources");
}

IAmbientPresetPlayer* Audio::AmbientPresetPlayer() {
    return LazyLoadModule<IAmbientPresetPlayer>(_ambientPresetPlayerModule, _ambientPresetPlayerInitialized,
                                                "IAmbientPresetPlayer");
}

IAmbienceSourcePlayer* Audio::AmbienceSourcePlayer() {
    return LazyLoadModule<IAmbienceSourcePlayer>(_ambientSourcePlayerModule, _ambientSourcePlayerInitialized,
                                                 "IAmbienceSourcePlayer");
}

IMusicPlayer* Audio::MusicPlayer() {
    return LazyLoadModule<IMusicPlayer>(_musicPlayerModule, _musicPlayerInitialized, "IMusicPlayer");
}

// The accessor and field speak of surface detection, while the module behind them is the
// DynamicAmbience one.
IDynamicAmbience* Audio::AmbientSurfaceDetection() {
    return LazyLoadModule<IDynamicAmbience>(_ambientSurfaceDetectionModule, _ambientSurfaceDetectionInitialized,
                                            "IDynamicAmbience");
}

IDynamicFootsteps* Audio::Footsteps() {
    return LazyLoadModule<IDynamicFootsteps>(_footstepsModule, _footstepsInitialized, "IDynamicFootsteps");
}

IFlyingCurrencySounds* Audio::FlyingCurrency() {
    return LazyLoadModule<IFlyingCurrencySounds>(_flyingCurrencyModule, _flyingCurrencyInitialized,
                                                 "IFlyingCurrencySounds");
}

ISoundEffectQueue* Audio::SoundEffectQueue() {
    return LazyLoadModule<ISoundEffectQueue>(_soundEffectQueueModule, _soundEffectQueueInitialized,
                                             "ISoundEffectQueue");
}

IDynamicListener* Audio::Listener() {
    return LazyLoadModule<IDynamicListener>(_listenerModule, _listenerInitialized, "IDynamicListener");
}

// Like the other accessors, this logs a warning on each call while the module is unassigned and
// leaves the flag false, so a module assigned later is still started on its first read.
IAudioPauseManager* Audio::PauseManager() {
    return LazyLoadModule<IAudioPauseManager>(_pauseManagerModule, _pauseManagerInitialized, "IAudioPauseManager");
}

// Copies the instance's switches into DebugAudio's static ones, which all users of DebugAudio
// share. Changing a debug field at run time has no effect until this is called again.
void Audio::ApplyDebugSettings() {
    DebugAudio::ShowLogs = debugShowLogs;
    DebugAudio::ShowWarnings = debugShowWarnings;
    DebugAudio::ShowErrors = debugShowErrors;
}

void Audio::Start() {
    // Messages logged before Start, for example by a module read early, still go by the switches'
    // earlier values.
    ApplyDebugSettings();
}

// Assign before the first Playback() call. The started flag is not touched here, so a module put
// in after that is handed out without InitializeModule being run by the accessor. This applies to
// each setter below.
void Audio::SetPlaybackModule(AudioPlayback* module) {
    _playbackModule = module;
}

void Audio::SetMixerControlModule(AudioMixerControl* module) {
    _mixerControlModule = module;
}

void Audio::SetResourcesModule(AudioResources* module) {
    _resourcesModule = module;
}

// The vexa:: prefix is needed: inside Audio the plain name finds the accessor
// AmbientPresetPlayer() and not the class. The same goes for the ambience source, music and queue
// setters.
void Audio::SetAmbientPresetPlayerModule(vexa::AmbientPresetPlayer* module) {
    _ambientPresetPlayerModule = module;
}

void Audio::SetAmbienceSourcePlayerModule(vexa::AmbienceSourcePlayer* module) {
    _ambientSourcePlayerModule = module;
}

void Audio::SetMusicPlayerModule(vexa::MusicPlayer* module) {
    _musicPlayerModule = module;
}

void Audio::SetAmbientSurfaceDetectionModule(DynamicAmbience* module) {
    _ambientSurfaceDetectionModule = module;
}

void Audio::SetFootstepsModule(DynamicFootsteps* module) {
    _footstepsModule = module;
}

void Audio::SetFlyingCurrencyModule(FlyingCurrencySounds* module) {
    _flyingCurrencyModule = module;
}

void Audio::SetSoundEffectQueueModule(vexa::SoundEffectQueue* module) {
    _soundEffectQueueModule = module;
}

void Audio::SetListenerModule(DynamicListener* module) {
    _listenerModule = module;
}

void Audio::SetPauseManagerModule(AudioPauseManager* module) {
    _pauseManagerModule = module;
}

// Exposes the module references and debug switches. The started flags stay out, as they describe
// the running instance and must begin false.
void Audio::Reflect(engine::TypeBuilder<Audio>& t) {
    t.Field("_playbackModule", &Audio::_playbackModule)
        .Field("_mixerControlModule", &Audio::_mixerControlModule)
        .Field("_resourcesModule", &Audio::_resourcesModule)
        .Field("_ambientPresetPlayerModule", &Audio::_ambientPresetPlayerModule)
        .Field("_ambientSourcePlayerModule", &Audio::_ambientSourcePlayerModule)
        .Field("_listenerModule", &Audio::_listenerModule)
        .Field("_musicPlayerModule", &Audio::_musicPlayerModule)
        .Field("_ambientSurfaceDetectionModule", &Audio::_ambientSurfaceDetectionModule)
        .Field("_footstepsModule", &Audio::_footstepsModule)
        .Field("_flyingCurrencyModule", &Audio::_flyingCurrencyModule)
        .Field("_soundEffectQueueModule", &Audio::_soundEffectQueueModule)
        .Field("_pauseManagerModule", &Audio::_pauseManagerModule)
        .Field("debugShowLogs", &Audio::debugShowLogs)
        .Field("debugShowWarnings", &Audio::debugShowWarnings)
        .Field("debugShowErrors", &Audio::debugShowErrors);
}

namespace {
const engine::TypeRegistrar<Audio> registrar("Audio");
// Static so that the sound definitions play through the running instance from the first frame; the test resets do
// not remove it.
[[maybe_unused]] const bool playbackLookupInstalled = [] {
    // A function is installed, not an instance pointer, so each lookup finds the Audio that is
    // current at that moment.
    SoundEffect::SetPlaybackLookup(&Audio::CurrentPlayback);
    return true;
}();
const engine::ProcessReset reset{[] { AudioSingleton<Audio>::ResetForTests(); }};
}  // namespace

}  // namespace vexa
