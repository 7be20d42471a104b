// The audio singleton as game code reads it: one property per module, each starting its module on first read and
// null when the module is missing.
#pragma once

namespace vexa {

class IAudioMixerControl;
class IAudioPlayback;
class IDynamicListener;
class IAudioPauseManager;
class IAudioResources;
class IAmbienceSourcePlayer;
class IAmbientPresetPlayer;
class IDynamicAmbience;
class IDynamicFootsteps;
class IFlyingCurrencySounds;
class ISoundEffectQueue;
class IMusicPlayer;

class IAudioCore {
public:
    virtual ~IAudioCore() = default;
    virtual IAudioPlayback* Playback() = 0;
    virtual IAudioMixerControl* MixerControl() = 0;
    virtual IAudioResources* Resources() = 0;
    virtual IAmbientPresetPlayer* AmbientPresetPlayer() = 0;
    virtual IAmbienceSourcePlayer* AmbienceSourcePlayer() = 0;
    virtual IDynamicListener* Listener() = 0;
    virtual IMusicPlayer* MusicPlayer() = 0;
    virtual IDynamicAmbience* AmbientSurfaceDetection() = 0;
    virtual IDynamicFootsteps* Footsteps() = 0;
    virtual IFlyingCurrencySounds* FlyingCurrency() = 0;
    virtual ISoundEffectQueue* SoundEffectQueue() = 0;
    virtual IAudioPauseManager* PauseManager() = 0;
};

}  // namespace vexa
