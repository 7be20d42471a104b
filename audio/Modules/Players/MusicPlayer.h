// The music module: single-clip states crossfaded on two sources, layered states started together on the audio
// clock on one of two banks with one layer audible, and a cinematic source.
#pragma once

#include <string>
#include <vector>

#include "audio/Modules/Core/AudioModuleBase.h"
#include "audio/Modules/Players/AudioClipMap.h"
#include "audio/Modules/Players/IMusicPlayer.h"
#include "audio/Modules/Players/LegacyHandler.h"
#include "audio/Modules/Players/SubStateTrack.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace vexa {

class MusicState;

class MusicPlayer : public AudioModuleBase, public IMusicPlayer {
public:
    MusicPlayer();
    ~MusicPlayer() override;

    float _finalMusicVol = 0.05f;
    float _reverbZoneMix = 0.75f;
    int _priority = 0;
    engine::Ref<engine::AudioMixerGroup> _musicOutputMixerGroup;
    engine::Ref<engine::AudioMixerGroup> _cinematicOutputMixerGroup;
    std::vector<engine::Ref<MusicState>> _musicStates;
    AudioClipMap _ClipMap;

    void StopMusic() override;
    void ApplyMusic(const std::string& state, float customFadeOutDuration = 1.0f, float customFadeInDuration = 1.0f,
                    float optionalDelay = 0.1f, bool ignoreIfSameState = true) override;
    void ApplyMusicSubState(const std::string& state, const std::string& subStateScriptableName,
                            float customFadeOutDuration = 0.5f, float customFadeInDuration = 0.5f,
                            bool ignoreIfSameSubState = true) override;
    void ApplySubState(const std::string& subStateScriptableName, float customFadeOutDuration = 0.5f,
                       float customFadeInDuration = 0.5f, bool ignoreIfSameSubState = true) override;
    void PlayCinematicMusic(engine::AudioClip* clip, float volume = 1.0f) override;
    void DestroyModule() override;

    const std::string& currentState() const { return _currentState; }
    const MusicState* currentMusicState() const { return _currentMusicStateAsset.Get(); }
    int currentSubStateIdx() const { return _currentSubStateIdx; }
    bool isSubStateTransitioning() const { return _isSubStateTransitioning; }
    bool activeBankIsA() const { return _activeBankIsA; }
    std::vector<SubStateTrack>& ActiveBank() { return _activeBankIsA ? _bankA : _bankB; }
    std::vector<SubStateTrack>& InactiveBank() { return _activeBankIsA ? _bankB : _bankA; }
    const LegacyHandler& legacy() const { return _legacy; }
    engine::AudioSource* cinematicSource() const { return _cinematicSrc.Get(); }

    static void Reflect(engine::TypeBuilder<MusicPlayer>& t);

protected:
    void InitModule() override;
    const char* ModuleName() const override { return "MusicPlayer"; }

private:
    // Where a layered state change is: none running, waiting its delay, or crossfading the banks.
    enum class StatePhase { Idle, Waiting, Crossfading };

    engine::Routine StartSubStatedState(engine::Ref<MusicState> state, float fadeOut, float fadeIn, float delay,
                                        std::string initialLayer);
    engine::Routine DelayedSubState(float wait, std::string subStateName);
    // Ends a state change still running so that the newer one builds on the right bank.
    void CancelStateChange();
    // The layer switch of a settled or crossfading state; while a change still waits, the layer it will start.
    void SwitchLayer(const std::string& subStateName, float fadeOut, float fadeIn, bool ignoreIfSame,
                     const std::string& missingWarning);
    engine::AudioMixerGroup* GroupOf(const class MusicSubState& layer) const;

    engine::Ref<engine::AudioSource> _cinematicSrc;
    std::vector<SubStateTrack> _bankA;
    std::vector<SubStateTrack> _bankB;
    bool _activeBankIsA = true;
    engine::Ref<MusicState> _currentMusicStateAsset;
    int _currentSubStateIdx = -1;
    std::string _currentState;
    bool _isSubStateTransitioning = false;
    LegacyHandler _legacy;

    engine::RoutineHandle _stateRoutine;
    StatePhase _statePhase = StatePhase::Idle;
    int _pendingLayerIdx = -1;  // a layer asked for while the change waits
    engine::Tween _subStateSettle;
};

}  // namespace vexa
