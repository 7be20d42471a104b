/*
 * Drives all tracks from one play state and one current state index. Starting hands each track the
 * same audio clock time; after that Update advances every track's fade and lets the playing ones
 * schedule their next section boundary. A stop request only moves the state to stopping, and
 * Update completes it once nothing plays or all that plays is silent. The section, transition and
 * queue calls are passed on to every track, which resolves names against its own lists.
 */
#include "audio/MusicSystem/DynamicMusicSystem.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa::music {

DynamicMusicSystem::DynamicMusicSystem() = default;
DynamicMusicSystem::~DynamicMusicSystem() = default;

// The index is checked on every call because `states` is public and may shrink after the index was
// set.
const State* DynamicMusicSystem::currentState() const {
    return _currentState >= 0 && _currentState < static_cast<int>(states.size())
               ? &states[static_cast<size_t>(_currentState)]
               : nullptr;
}

// The order of these two steps is not critical: StartPlaybackAllTracks picks the first state
// itself when none is valid.
void DynamicMusicSystem::Awake() {
    if (playOnAwake) StartRoutine(StartAfter(playOnAwakeDelay));
    GoToStateFirst();
}

// If something else starts the music during the wait, the call at the end does nothing, since
// playback starts only from stopped.
engine::Routine DynamicMusicSystem::StartAfter(float seconds) {
    co_await engine::WaitSeconds{seconds};
    StartPlaybackAllTracks();
}

void DynamicMusicSystem::Update() {
    if (_playState == PlayState::stopped) return;
    // Unscaled time keeps fades moving when game time is slowed or paused, as the audio clock
    // does.
    const float dt = engine::Time::unscaledDeltaTime();
    const double now = engine::AudioOutput::dspTime();
    bool anyPlaying = false;
    bool playingAllSilent = true;
    for (Track& track : tracks) {
        track.UpdateFade(dt);
        if (!track.IsPlaying()) continue;
        anyPlaying = true;
        track.UpdateSectionSwitch(now);
        playingAllSilent = playingAllSilent && track.IsSilent();
    }
    // Silence ends playback only while stopping. In the playing state, tracks silenced by the
    // current state must run on, so that they are in step when they fade in. Example: while
    // stopping, one track at volume 0 and another at 0.3 keep going until the second reaches 0 or
    // its source ends.
    if (!anyPlaying || (_playState == PlayState::stopping && playingAllSilent)) StopPlaybackAllTracksImmediate();
}

void DynamicMusicSystem::StartPlaybackAllTracks(const std::string& sectionName, const std::string& transitionName) {
    if (_playState != PlayState::stopped) return;
    _playState = PlayState::playing;
    if (!CurrentStateIsValid()) GoToStateFirst();
    // Read once and shared, so that the tracks' schedules are counted from the same instant.
    const double now = engine::AudioOutput::dspTime();
    for (Track& track : tracks)
        track.StartPlayback(sectionName, transitionName, now);
}

// Tracks with a stop fade sink to silence, the others play to the end of their last section;
// Update then does the final stop.
void DynamicMusicSystem::StopPlaybackAllTracks() {
    if (_playState != PlayState::playing) return;
    _playState = PlayState::stopping;
    for (Track& track : tracks)
        track.QueueStop();
}

void DynamicMusicSystem::StopPlaybackAllTracksImmediate() {
    if (_playState == PlayState::stopped) return;
    for (Track& track : tracks)
        track.StopImmediate();
    _playState = PlayState::stopped;
}

// From stopped, playback begins directly in the section. When playing, the section replaces
// whatever was queued and is heard from the next boundary a track can still prepare. An empty
// transition name leaves a pending transition in place.
void DynamicMusicSystem::GoToSectionAllTracks(const std::string& sectionName, const std::string& transitionName) {
    if (_playState != PlayState::playing) {
        StartPlaybackAllTracks(sectionName, transitionName);
        return;
    }
    for (Track& track : tracks) {
        track.ClearSectionQueue();
        track.QueueSection(sectionName, false);
        if (!transitionName.empty()) track.SetNextTransition(transitionName);
    }
}

void DynamicMusicSystem::SetTransitionAllTracks(const std::string& transitionName) {
    for (Track& track : tracks)
        track.SetNextTransition(transitionName);
}

void DynamicMusicSystem::ClearSectionQueueAllTracks() {
    for (Track& track : tracks)
        track.ClearSectionQueue();
}

void DynamicMusicSystem::QueueSectionAllTracks(const std::string& sectionName, bool queueStop) {
    for (Track& track : tracks)
        track.QueueSection(sectionName, queueStop);
}

void DynamicMusicSystem::QueueSectionNextAllTracks(bool queueStop) {
    for (Track& track : tracks)
        track.QueueSectionNext(queueStop);
}

void DynamicMusicSystem::QueueSectionPreviousAllTracks(bool queueStop) {
    for (Track& track : tracks)
        track.QueueSectionPrevious(queueStop);
}

// The play state stays as it is, so here Update ends playback when no source plays any more, not
// on silence.
void DynamicMusicSystem::QueueStopAllTracks() {
    for (Track& track : tracks)
        track.QueueStop();
}

void DynamicMusicSystem::GoToState(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) {
            GoToStateIndex(static_cast<int>(i));
            return;
        }
    }
}

// Any index out of range becomes -1. The tracks then receive a null state, which makes every one
// of them audible.
void DynamicMusicSystem::GoToStateIndex(int index) {
    _currentState = index >= 0 && index < static_cast<int>(states.size()) ? index : -1;
    for (Track& track : tracks)
        track.UpdateState(currentState());
}

void DynamicMusicSystem::GoToStateFirst() {
    GoToStateIndex(states.empty() ? -1 : 0);
}

bool DynamicMusicSystem::CurrentStateIsValid() const {
    const State* state = currentState();
    if (state == nullptr) return false;
    for (const State& s : states)
        if (s.id == state->id) return true;
    return false;
}

Track* DynamicMusicSystem::GetTrack(int index) {
    return index >= 0 && index < GetTrackCount() ? &tracks[static_cast<size_t>(index)] : nullptr;
}

// Assigning `outputAudioMixerGroup` alone changes no source; this call passes it on.
void DynamicMusicSystem::UpdateOutputAudioMixerGroupAllTracks() {
    for (Track& track : tracks)
        track.SetOutputAudioMixerGroup(outputAudioMixerGroup.Get());
}

// The methods registered here are ones without parameters; play state and current state index are
// left out.
void DynamicMusicSystem::Reflect(engine::TypeBuilder<DynamicMusicSystem>& t) {
    t.Field("tracks", &DynamicMusicSystem::tracks)
        .Field("states", &DynamicMusicSystem::states)
        .Field("outputAudioMixerGroup", &DynamicMusicSystem::outputAudioMixerGroup)
        .Field("playOnAwake", &DynamicMusicSystem::playOnAwake)
        .Field("playOnAwakeDelay", &DynamicMusicSystem::playOnAwakeDelay)
        .Method("StopPlaybackAllTracks", &DynamicMusicSystem::StopPlaybackAllTracks)
        .Method("StopPlaybackAllTracksImmediate", &DynamicMusicSystem::StopPlaybackAllTracksImmediate)
        .Method("QueueStopAllTracks", &DynamicMusicSystem::QueueStopAllTracks)
        .Method("ClearSectionQueueAllTracks", &DynamicMusicSystem::ClearSectionQueueAllTracks)
        .Method("GoToStateFirst", &DynamicMusicSystem::GoToStateFirst);
}

namespace {
const engine::TypeRegistrar<DynamicMusicSystem> registrar("DynamicMusicSystem");
}  // namespace

}  // namespace vexa::music
