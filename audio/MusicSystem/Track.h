// One layer of sectioned music: three sources over one clip (two alternate section by section so a lead-in overlaps
// the previous tail, the third plays stingers), section changes scheduled on the audio clock, and a volume that
// fades with the music's state.
#pragma once

#include <string>
#include <vector>

#include "audio/MusicSystem/Section.h"
#include "audio/MusicSystem/Transition.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"

namespace engine {
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace vexa::music {

class State;

class Track {
public:
    static constexpr int kNone = -1;

    std::vector<engine::Ref<engine::AudioSource>> sources{3};  // 0 and 1 alternate per section, 2 plays transitions
    std::vector<Section> sections;
    std::vector<Transition> transitions;
    std::vector<std::string> stateIDs;  // empty: every state
    bool fadeOnStateSwitch = true;
    bool fadeOnStart = false;
    bool fadeOnStop = true;
    float stateFadeInDuration = 5.0f;
    float stateFadeOutDuration = 5.0f;
    float startFadeDuration = 5.0f;
    float stopFadeDuration = 5.0f;

    // Starts at `now` on the audio clock: the named section (the first for an empty name), led in by the named
    // transition when it is valid. A section that matches nothing loops the whole clip. Nothing without a clip.
    void StartPlayback(const std::string& sectionName, const std::string& transitionName, double now);
    // The frame's steps: the fade by `dt` seconds, then the preparation of the next boundary at `now`.
    void UpdateFade(float dt);
    void UpdateSectionSwitch(double now);
    void UpdateState(const State* state);

    void QueueSection(const std::string& sectionName, bool queueStop);
    // Without a current section (the whole clip loops) the first, or the last, section is queued.
    void QueueSectionNext(bool queueStop);
    void QueueSectionPrevious(bool queueStop);
    void QueueSectionFirst();
    void ClearSectionQueue();
    void QueueStop();
    void SetNextTransition(const std::string& transitionName);
    void UpdateFadeTargetAndDuration(float target, float duration);
    // Every source stopped at volume 0, the queue empty.
    void StopImmediate();

    int FindSection(const std::string& name) const;
    int FindTransition(const std::string& name) const;
    bool IsPlaying() const;
    bool IsSilent() const;
    bool HasClip() const;
    bool HasSections() const { return !sections.empty(); }
    bool HasQueuedSection() const { return !queuedSections.empty(); }
    float GetInitialVolume() const { return shouldPlayInCurrentState ? 1.0f : 0.0f; }
    bool Muted() const { return muted; }
    void SetMuted(bool mute);
    void SetOutputAudioMixerGroup(engine::AudioMixerGroup* group);

    // Runtime, by index into `sections` and `transitions` (kNone for none).
    int currentSection = kNone;
    int nextSection = kNone;
    int queuedStopSection = kNone;
    std::vector<int> queuedSections;
    int nextTransition = kNone;
    int nextSourceToPlayIndex = 0;
    double scheduledSectionSwitchTime = 0.0;
    float volume = 0.0f;
    bool shouldPlayInCurrentState = true;
    float currentFadeTarget = 0.0f;
    float currentFadeDuration = 0.0f;
    bool isFadingOut = false;

    static void Reflect(engine::TypeBuilder<Track>& t);

private:
    engine::AudioSource* Source(int slot) const;
    void ApplyVolume();
    void AddSectionToQueue(int section);
    void UpdateNextSection();

    bool muted = false;
};

}  // namespace vexa::music
