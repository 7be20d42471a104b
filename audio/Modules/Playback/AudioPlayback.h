// The audio module that plays sound effects: builds the playback engine on first use and runs its pool pass once a
// frame after every update.
#pragma once

#include <memory>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Scriptables/IAudioPlayback.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace vexa {

// Forward declarations are enough here because the class only holds unique_ptrs to these two
// types. Code that calls into either object has to include its header.
class ActiveListenerManager;
class SoundEffectManager;

// Carries its settings as plain public fields and owns the two manager objects through unique_ptr.
// Other code reaches those managers through the raw accessors below.
class AudioPlayback : public AudioModuleBase, public IAudioPlayback {
public:
    AudioPlayback();
    // Has to be defined in the source file where both managers are complete types, because
    // destroying a unique_ptr to an incomplete type does not compile.
    ~AudioPlayback() override;

    int Initial2DSourcePoolSize = 16;
    int Initial3DSourcePoolSize = 16;
    int MaximumTotalVoices = 256;
    bool visualDebugEnabled = false;
    bool resetAfterAd = false;

    // The static inline members are shared by all instances and stay mutable, so writing one at
    // run time changes it for the whole program.
    static inline float defaultBlend = 1.0f;
    static inline float defaultminDistance = 0.0f;
    static inline float defaultmaxDistance = 5.0f;
    static inline float deafaultSpread = 180.0f;

    void Init() override;
    // Owner is the sixth argument here but the fourth in Play3D. A Transform pointer passed fourth
    // converts silently to bool and turns forceSpecificIndex on. Default arguments follow the
    // static type of the call, so calls through IAudioPlayback use the defaults declared there;
    // keep both sets equal.
    engine::AudioSource* Play2D(SoundEffect* effect, float volumeMultiplier = 1.0f, bool forceSpecificIndex = false,
                                int index = 0, const engine::Object* context = nullptr,
                                engine::Transform* owner = nullptr, float pitchMultiplier = 1.0f,
                                float playbackCallDelay = 0.0f) override;
    engine::AudioSource* Play3D(SoundEffect* effect, const engine::Vector3& position, float volumeMultiplier = 1.0f,
                                engine::Transform* owner = nullptr, bool forceSpecificIndex = false, int index = 0,
                                float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) override;
    engine::AudioSource* Play3D(SoundEffect* effect, engine::Transform* targetTransform, float volumeMultiplier = 1.0f,
                                engine::Transform* owner = nullptr, bool forceSpecificIndex = false, int index = 0,
                                float pitchMultiplier = 1.0f, float playbackCallDelay = 0.0f) override;
    void StopAllSoundEffects(SoundEffect* effect) override;
    void FadeOutAndStop(SoundEffect* effect, float durationOverride = 0.05f) override;
    void FadeoutStopAllOwnerSounds(engine::Transform* owner, float durationOverride = 0.05f) override;
    void FadeoutStopAllEffectForOwner(SoundEffect* effect, engine::Transform* owner,
                                      float durationOverride = 0.05f) override;
    void ResetPool() override;
    engine::Vector3 GetListenerPosition() override;
    engine::Transform* GetListenerTransform() override;
    bool VisualDebug() const override { return visualDebugEnabled; }
    // Only stores the flag, so writing the public field directly has the same effect.
    void SetVisualDebug(bool enabled) override { visualDebugEnabled = enabled; }
    bool ResetAfterAd() const override { return resetAfterAd; }
    void SetResetAfterAd(bool reset) override { resetAfterAd = reset; }
    void MultiplyVolume(SoundEffect* effect, float volumeMultiplier, engine::Transform* owner = nullptr,
                        const engine::Object* context = nullptr) override;
    void MultiplyPitch(SoundEffect* effect, float pitchMultiplier, engine::Transform* owner = nullptr,
                       const engine::Object* context = nullptr) override;

    void LateUpdate() override;
    void OnDestroy() override;

    // The engine, once built; null before the module started.
    SoundEffectManager* soundEffectManager() const { return _soundEffectManager.get(); }
    // Not an owning pointer: callers must not delete it or keep it beyond the life of this module.
    ActiveListenerManager* listenerManager() const { return _listenerManager.get(); }

    static void Reflect(engine::TypeBuilder<AudioPlayback>& t);

protected:
    // Forwards to Init, so the start through the module base and a direct Init call run the same
    // code.
    void InitModule() override { Init(); }
    const char* ModuleName() const override { return "AudioPlayback"; }

private:
    // Members are destroyed in reverse order, so the sound effect manager goes first and the
    // listener manager still exists while it is torn down. Swapping the two lines would reverse
    // that.
    std::unique_ptr<ActiveListenerManager> _listenerManager;
    std::unique_ptr<SoundEffectManager> _soundEffectManager;
};

}  // namespace vexa
