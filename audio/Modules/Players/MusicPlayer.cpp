/*
 * Plays music in three ways: keys in the clip table go to the legacy pair, layered states to two
 * banks of tracks, and cinematic clips to a source of their own. A layered change goes from
 * Waiting through Crossfading to Idle: it waits its delay, starts its layers on the inactive bank,
 * and flips the bank flag once the old bank has had its fade. SwitchLayer reads that phase to know
 * which bank to work on. A newer layered change first goes through CancelStateChange, so that
 * phase and flag agree before it builds.
 */
#include "audio/Modules/Players/MusicPlayer.h"

#include <algorithm>
#include <utility>

#include "audio/Modules/Players/PlayerSources.h"
#include "audio/Scriptables/MusicState.h"
#include "audio/Scriptables/MusicSubState.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/tween/Tweens.h"

namespace vexa {

MusicPlayer::MusicPlayer() = default;
MusicPlayer::~MusicPlayer() = default;

void MusicPlayer::InitModule() {
    LegacyHandler::Settings settings;
    settings.parent = &transform();
    settings.group = _musicOutputMixerGroup.Get();
    settings.volume = _finalMusicVol;
    settings.reverbZoneMix = _reverbZoneMix;
    settings.priority = _priority;
    settings.map = _ClipMap;
    _legacy.Init(std::move(settings));

    engine::AudioSource* cinematic = PlayerSources::CreateLooping("Cinematic", &transform(), _finalMusicVol,
                                                                  _cinematicOutputMixerGroup.Get(), _reverbZoneMix);
    cinematic->priority = _priority;
    _cinematicSrc = cinematic;

    // A state can land on either bank, so both get as many tracks as the largest state has layers:
    // states of 2, 4 and 3 layers give 4 tracks per bank, 8 in all.
    size_t layers = 0;
    for (const auto& state : _musicStates)
        if (const MusicState* s = state.Get()) layers = std::max(layers, s->subStates.size());
    for (size_t i = 0; i < layers; ++i) {
        for (auto* bank : {&_bankA, &_bankB}) {
            const std::string name =
                std::string(bank == &_bankA ? "BankA" : "BankB") + "_SubState_" + std::to_string(i);
            // The volume of 1 is only a start value: the object is switched off below, and Prepare
            // sets 0 before a track is activated.
            engine::AudioSource* source =
                PlayerSources::CreateLooping(name, &transform(), 1.0f, _musicOutputMixerGroup.Get(), _reverbZoneMix);
            source->sceneObject().SetActive(false);
            bank->emplace_back(source);
            PlayerSources::RegisterForPause(source);
        }
    }
    PlayerSources::RegisterForPause(cinematic);
    StopMusic();
}

void MusicPlayer::StopMusic() {
    // Routines end first, because a state change that resumed after the tracks were off would
    // switch them on again. A waiting DelayedSubState is dropped too.
    StopAllRoutines();
    _statePhase = StatePhase::Idle;
    _pendingLayerIdx = -1;
    _legacy.Stop();
    for (SubStateTrack& track : ActiveBank())
        track.Deactivate();
    // A change cut short here may already have started its layers on the other bank.
    for (SubStateTrack& track : InactiveBank())
        track.Deactivate();
    _currentState = "Stopped";
    _currentMusicStateAsset.Reset();
    _currentSubStateIdx = -1;
}

void MusicPlayer::ApplyMusic(const std::string& state, float fadeOut, float fadeIn, float delay,
                             bool ignoreIfSameState) {
    if (ignoreIfSameState && _currentState == state) return;
    // The name is taken before the lookup, so by default a repeated request for an unknown name
    // returns above without a second warning.
    _currentState = state;
    // The clip table is asked first, so its key wins over a layered state of the same name.
    if (_legacy.Has(state)) {
        _legacy.Crossfade(_legacy.ClipOf(state), fadeOut, fadeIn);
        return;
    }
    MusicState* found = nullptr;
    for (const auto& candidate : _musicStates) {
        MusicState* s = candidate.Get();
        if (s != nullptr && s->stateName == state) {
            found = s;
            break;
        }
    }
    if (found == nullptr) {
        engine::Log::Warning("[MusicPlayer] No MusicState found for '" + state + "'", this);
        return;
    }
    _currentMusicStateAsset = found;
    // Has to run before the phase becomes Waiting, since it reads the old phase to decide whether
    // the banks must be swapped.
    CancelStateChange();
    _statePhase = StatePhase::Waiting;
    _pendingLayerIdx = -1;
    _stateRoutine = StartRoutine(StartSubStatedState(found, fadeOut, fadeIn, delay, ""));
}

// A waiting change has touched no track yet, so stopping its routine is enough. In a crossfade
// from A to B, A is switched off and the flag moves to B, so the next change fades B out and
// builds on A.
void MusicPlayer::CancelStateChange() {
    if (_statePhase == StatePhase::Idle) return;
    StopRoutine(_stateRoutine);
    if (_statePhase == StatePhase::Crossfading) {
        // The cut change already plays on the idle bank: finish its swap now, or the flag would name the silent one.
        for (SubStateTrack& track : ActiveBank())
            track.Deactivate();
        // The stopped routine would have cleared this at its end.
        _isSubStateTransitioning = false;
        _activeBankIsA = !_activeBankIsA;
    }
    _statePhase = StatePhase::Idle;
    _pendingLayerIdx = -1;
}

// A layer's own output group wins; a layer without one plays through the music group.
engine::AudioMixerGroup* MusicPlayer::GroupOf(const MusicSubState& layer) const {
    engine::AudioMixerGroup* group = layer.outputGroup.Get();
    return group != nullptr ? group : _musicOutputMixerGroup.Get();
}

// The parameters are held by value because the body goes on after the caller has returned, when a
// reference to its arguments could dangle.
engine::Routine MusicPlayer::StartSubStatedState(engine::Ref<MusicState> state, float fadeOut, float fadeIn,
                                                 float delay, std::string initialLayer) {
    co_await engine::WaitRealSeconds(delay);
    const MusicState* s = state.Get();
    // The asset can go away during the wait. The phase must then return to Idle, or SwitchLayer
    // would keep storing layers for a change that no longer comes.
    if (s == nullptr) {
        _statePhase = StatePhase::Idle;
        co_return;
    }
    std::vector<SubStateTrack>& oldBank = ActiveBank();
    std::vector<SubStateTrack>& newBank = InactiveBank();
    // The new state may have fewer layers than the bank has tracks, so the whole bank is cleared,
    // not just the tracks filled below.
    for (SubStateTrack& track : newBank)
        track.Deactivate();
    for (SubStateTrack& track : oldBank)
        track.FadeTo(0.0f, fadeOut);

    // One start time on the audio clock lets the layers begin together. It lies fadeOut ahead: at
    // clock 10.0 with a fadeOut of 1.5 they start at 11.5, when the old bank's fade is due to end.
    const double start = engine::AudioOutput::dspTime() + fadeOut;
    // A layer asked for during the wait takes precedence over the initial one, and a name that
    // gives no index falls back to layer 0.
    int audible = _pendingLayerIdx >= 0 ? _pendingLayerIdx : s->GetSubStateIndex(initialLayer);
    if (audible < 0) audible = 0;
    _pendingLayerIdx = -1;
    _currentSubStateIdx = audible;
    // Layer i uses track i, so a null entry is skipped without moving later ones up: if entry 1 of
    // 3 is null, entry 2 still plays on track 2. Layers other than the audible one run at volume
    // 0, ready for SwitchLayer.
    for (size_t i = 0; i < s->subStates.size() && i < newBank.size(); ++i) {
        const MusicSubState* layer = s->subStates[i].Get();
        if (layer == nullptr) continue;
        SubStateTrack& track = newBank[i];
        track.Prepare(layer->clip.Get(), GroupOf(*layer), 0.0f);
        track.Activate();
        track.PlayScheduled(start);
        if (static_cast<int>(i) == audible) track.FadeTo(layer->volume * _finalMusicVol, fadeIn);
    }
    // From here a layer switch works on the new bank, and a cancel has to swap the banks.
    _statePhase = StatePhase::Crossfading;

    // The wait matches the fades begun above, so the old tracks are switched off only after their
    // fade. The flag flips last, since until then the old bank is the active one.
    co_await engine::WaitRealSeconds(fadeOut);
    for (SubStateTrack& track : oldBank)
        track.Deactivate();
    _isSubStateTransitioning = false;
    _activeBankIsA = !_activeBankIsA;
    _statePhase = StatePhase::Idle;
}

void MusicPlayer::SwitchLayer(const std::string& subStateName, float fadeOut, float fadeIn, bool ignoreIfSame,
                              const std::string& missingWarning) {
    // Used without a null test, so a caller must first check that a state is set, as ApplySubState
    // and ApplyMusicSubState do.
    const MusicState* state = _currentMusicStateAsset.Get();
    int index = -1;
    for (size_t i = 0; i < state->subStates.size(); ++i) {
        const MusicSubState* layer = state->subStates[i].Get();
        if (layer != nullptr && layer->subStateName == subStateName) {
            index = static_cast<int>(i);
            break;
        }
    }
    if (index < 0) {
        engine::Log::Warning(missingWarning, this);
        return;
    }
    // A change still waiting builds its bank later: it starts with this layer audible instead.
    if (_statePhase == StatePhase::Waiting) {
        _pendingLayerIdx = index;
        return;
    }
    // This test comes after the Waiting branch because during the wait _currentSubStateIdx still
    // belongs to the outgoing state.
    if (ignoreIfSame && index == _currentSubStateIdx) return;
    // During a crossfade the layers that will stay are those of the bank being built.
    std::vector<SubStateTrack>& bank = _statePhase == StatePhase::Crossfading ? InactiveBank() : ActiveBank();
    _isSubStateTransitioning = true;
    if (_currentSubStateIdx >= 0 && _currentSubStateIdx < static_cast<int>(bank.size()))
        bank[static_cast<size_t>(_currentSubStateIdx)].FadeTo(0.0f, fadeOut);
    const MusicSubState* layer = state->subStates[static_cast<size_t>(index)].Get();
    if (index < static_cast<int>(bank.size())) {
        SubStateTrack& track = bank[static_cast<size_t>(index)];
        track.Prepare(layer->clip.Get(), GroupOf(*layer), 0.0f);
        track.Activate();
        // There is no play call: the track was started with the others when the state began, so
        // only its volume rises here and it is not restarted.
        track.FadeTo(layer->volume * _finalMusicVol, fadeIn);
    }
    // An earlier settle call is dropped so that it can't write its older index over this one.
    _subStateSettle.Kill();
    // The switch settles after the longer fade: with 0.5 out and 2.0 in, the index changes after 2
    // seconds.
    _subStateSettle = engine::Tweens::DelayedCall(
        std::max(fadeOut, fadeIn),
        [this, index] {
            _isSubStateTransitioning = false;
            _currentSubStateIdx = index;
        },
        true);
    // Bound to this player so that the Kill in DestroyModule also drops the callback, which
    // captures this.
    _subStateSettle.SetTarget(this);
}

void MusicPlayer::ApplySubState(const std::string& subStateScriptableName, float fadeOut, float fadeIn,
                                bool ignoreIfSameSubState) {
    // A request that comes during a running switch is dropped, not queued.
    if (_isSubStateTransitioning) return;
    if (_currentMusicStateAsset.IsNull()) {
        engine::Log::Warning("[MusicPlayer] Can't ApplySubState: no MusicState is active.", this);
        return;
    }
    SwitchLayer(subStateScriptableName, fadeOut, fadeIn, ignoreIfSameSubState,
                "[MusicPlayer] Sub-State '" + subStateScriptableName + "' not in current MusicState.");
}

void MusicPlayer::ApplyMusicSubState(const std::string& state, const std::string& subStateScriptableName, float fadeOut,
                                     float fadeIn, bool ignoreIfSameSubState) {
    if (_isSubStateTransitioning) return;
    if (_currentState != state || _currentMusicStateAsset.IsNull()) {
        ApplyMusic(state, fadeOut, fadeIn, 0.0f, false);
        // With a fadeOut of 0.5 the layer is asked for half a second later, when the new state is
        // crossfading or has just settled; SwitchLayer picks the bank by phase, so either is fine.
        StartRoutine(DelayedSubState(fadeOut, subStateScriptableName));
        return;
    }
    SwitchLayer(subStateScriptableName, fadeOut, fadeIn, ignoreIfSameSubState,
                "[MusicPlayer] Sub-State '" + subStateScriptableName + "' not in '" + state + "'");
}

// Sends the request through ApplyMusicSubState again after the wait; for a layered state the name
// now matches, so it goes on to SwitchLayer.
engine::Routine MusicPlayer::DelayedSubState(float wait, std::string subStateName) {
    co_await engine::WaitRealSeconds(wait);
    ApplyMusicSubState(_currentState, subStateName, 0.5f, 0.5f, true);
}

// The volume is used as given, not scaled by _finalMusicVol as layer volumes are, and the other
// music is not stopped. A null clip leaves the source as it was.
void MusicPlayer::PlayCinematicMusic(engine::AudioClip* clip, float volume) {
    engine::AudioSource* source = _cinematicSrc.Get();
    if (clip == nullptr || source == nullptr) return;
    source->SetClip(clip);
    source->volume = volume;
    source->Play();
}

void MusicPlayer::DestroyModule() {
    // Routines and tweens end before the tracks go, because both can still call into this player
    // and its banks.
    StopAllRoutines();
    _statePhase = StatePhase::Idle;
    engine::Tweens::Kill(this);
    _legacy.Destroy();
    for (auto* bank : {&_bankA, &_bankB}) {
        for (SubStateTrack& track : *bank)
            track.Dispose();
        bank->clear();
    }
    if (engine::AudioSource* cinematic = _cinematicSrc.Get()) engine::Object::Destroy(&cinematic->sceneObject());
    _cinematicSrc.Reset();
    AudioModuleBase::DestroyModule();
}

// Lists only the settings that InitModule and the play calls read; banks, phase and current state
// are built at run time.
void MusicPlayer::Reflect(engine::TypeBuilder<MusicPlayer>& t) {
    t.Field("_finalMusicVol", &MusicPlayer::_finalMusicVol)
        .Field("_reverbZoneMix", &MusicPlayer::_reverbZoneMix)
        .Field("_priority", &MusicPlayer::_priority)
        .Field("_musicOutputMixerGroup", &MusicPlayer::_musicOutputMixerGroup)
        .Field("_cinematicOutputMixerGroup", &MusicPlayer::_cinematicOutputMixerGroup)
        .Field("_musicStates", &MusicPlayer::_musicStates)
        .Field("_ClipMap", &MusicPlayer::_ClipMap);
}

namespace {
const engine::TypeRegistrar<MusicPlayer> registrar("MusicPlayer");
}  // namespace

}  // namespace vexa
