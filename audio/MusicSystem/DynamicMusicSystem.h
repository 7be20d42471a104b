// Sectioned adaptive music: tracks in lockstep over long clips cut into sections, each boundary scheduled on the
// audio clock, named states deciding which tracks sound. Independent of the rest of the audio framework; a scene
// holds it and scene events call it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/MusicSystem/State.h"
#include "audio/MusicSystem/Track.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioMixerGroup;
}

namespace vexa::music {

class DynamicMusicSystem : public engine::Component {
public:
    enum class PlayState : std::int32_t { stopped = 0, stopping = 1, playing = 2 };

    DynamicMusicSystem();
    ~DynamicMusicSystem() override;

    std::vector<Track> tracks;
    std::vector<State> states;  // the first is the default
    engine::Ref<engine::AudioMixerGroup> outputAudioMixerGroup;
    bool playOnAwake = false;
    float playOnAwakeDelay = 0.0f;  // seconds of game time

    PlayState CurrentPlayState() const { return _playState; }
    void SetCurrentPlayState(PlayState state) { _playState = state; }
    // Null for none; an index into `states` otherwise.
    const State* currentState() const;

    void StartPlaybackAllTracks(const std::string& sectionName = "", const std::string& transitionName = "");
    void StopPlaybackAllTracks();
    void StopPlaybackAllTracksImmediate();
    void GoToSectionAllTracks(const std::string& sectionName, const std::string& transitionName = "");
    void SetTransitionAllTracks(const std::string& transitionName);
    void ClearSectionQueueAllTracks();
    void QueueSectionAllTracks(const std::string& sectionName, bool queueStop = false);
    void QueueSectionNextAllTracks(bool queueStop);
    void QueueSectionPreviousAllTracks(bool queueStop);
    void QueueStopAllTracks();
    // The first state of that name; none matching: nothing.
    void GoToState(const std::string& name);
    // By index into `states`; -1 for none.
    void GoToStateIndex(int index);
    void GoToStateFirst();
    bool CurrentStateIsValid() const;
    int GetTrackCount() const { return static_cast<int>(tracks.size()); }
    Track* GetTrack(int index);
    void UpdateOutputAudioMixerGroupAllTracks();

    void Awake() override;
    void Update() override;

    static void Reflect(engine::TypeBuilder<DynamicMusicSystem>& t);

private:
    engine::Routine StartAfter(float seconds);

    PlayState _playState = PlayState::stopped;
    int _currentState = -1;
};

}  // namespace vexa::music
