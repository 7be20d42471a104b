/*
 * Plays one layer by scheduling sources ahead of time on the audio clock. StartPlayback sets the
 * first boundary time; UpdateSectionSwitch then prepares each following boundary shortly before it
 * comes, swaps the roles of sources 0 and 1 and moves the boundary on. The section to come is kept
 * in `nextSection`, which must be refreshed through UpdateNextSection whenever the queue or the
 * current section changes. Volume runs separately: state changes, starts and stops set a fade
 * target, and UpdateFade moves towards it.
 */
#include "audio/MusicSystem/Track.h"

#include <algorithm>

#include "audio/MusicSystem/State.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa::music {

// Only the upper bound is checked, so a slot must not be negative; a short list gives null.
engine::AudioSource* Track::Source(int slot) const {
    return slot < static_cast<int>(sources.size()) ? sources[static_cast<size_t>(slot)].Get() : nullptr;
}

// `volume` itself stays linear, and only the sources get the square: 0.5 is sent as 0.25. The
// transition source follows the same volume.
void Track::ApplyVolume() {
    // Heard as a square: a linear fade of the volume is a gentle curve to the ear.
    for (const auto& ref : sources)
        if (engine::AudioSource* s = ref.Get()) s->volume = volume * volume;
}

bool Track::HasClip() const {
    return std::any_of(sources.begin(), sources.end(), [](const auto& s) { return s.Get() && s.Get()->clip(); });
}

bool Track::IsPlaying() const {
    return std::any_of(sources.begin(), sources.end(), [](const auto& s) { return s.Get() && s.Get()->isPlaying(); });
}

// Sources that are not playing do not count, so a track with nothing playing is silent too.
bool Track::IsSilent() const {
    return std::none_of(sources.begin(), sources.end(), [](const auto& s) {
        return s.Get() != nullptr && s.Get()->isPlaying() && s.Get()->volume > 0.0f;
    });
}

int Track::FindSection(const std::string& name) const {
    for (size_t i = 0; i < sections.size(); ++i)
        if (sections[i].name == name) return static_cast<int>(i);
    return kNone;
}

int Track::FindTransition(const std::string& name) const {
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].name == name) return static_cast<int>(i);
    return kNone;
}

void Track::StartPlayback(const std::string& sectionName, const std::string& transitionName, double now) {
    if (!HasClip()) return;
    // A track the current state leaves out still starts, with target 0, so it is in step when a
    // later state fades it in.
    currentFadeDuration = startFadeDuration;
    currentFadeTarget = GetInitialVolume();
    volume = fadeOnStart ? 0.0f : currentFadeTarget;
    isFadingOut = false;
    for (const auto& ref : sources) {
        engine::AudioSource* s = ref.Get();
        if (s == nullptr) continue;
        s->Stop();
        s->SetTimeSamples(0);
        // An earlier start without a section may have left the first source looping, which would
        // defeat the scheduled ends.
        s->loop = false;
    }
    ApplyVolume();
    nextSourceToPlayIndex = 0;
    currentSection = sectionName.empty() ? (sections.empty() ? kNone : 0) : FindSection(sectionName);
    queuedStopSection = kNone;
    // An empty name keeps a transition chosen beforehand. One with unset positions is dropped
    // below, as it could not be placed in the clip.
    if (!transitionName.empty()) nextTransition = FindTransition(transitionName);
    if (nextTransition != kNone && !transitions[static_cast<size_t>(nextTransition)].IsValid()) nextTransition = kNone;

    engine::AudioSource* first = Source(0);
    if (currentSection == kNone) {
        if (first != nullptr) {
            first->loop = true;
            first->Play();
        }
        UpdateNextSection();
        return;
    }
    const Section& section = sections[static_cast<size_t>(currentSection)];
    for (int slot : {0, 1})
        if (engine::AudioSource* s = Source(slot)) s->SetTimeSamples(section.intro);
    engine::AudioSource* stinger = Source(2);
    if (nextTransition != kNone && stinger != nullptr) {
        const Transition& transition = transitions[static_cast<size_t>(nextTransition)];
        stinger->SetTimeSamples(transition.intro);
        // The longer lead-in decides when the main part begins, and the shorter one starts later
        // so both end together. With a transition intro of 3 s, a section intro of 1 s and a main
        // part of 8 s, the stinger starts at now, the section at now + 2, the main part at now +
        // 3, and the switch falls at now + 11.
        const double lead = std::max(transition.introDuration, section.introDuration);
        stinger->PlayScheduled(now + lead - transition.introDuration);
        if (first != nullptr) first->PlayScheduled(now + lead - section.introDuration);
        stinger->SetScheduledEndTime(now + lead + transition.outroDuration);
        scheduledSectionSwitchTime = now + lead + section.mainDuration;
        // A transition is used once; later boundaries are plain until another is set.
        nextTransition = kNone;
    } else {
        scheduledSectionSwitchTime = now + section.introDuration + section.mainDuration;
        if (first != nullptr) first->PlayScheduled(now);
    }
    UpdateNextSection();
}

// The duration is the time for a full sweep from 0 to 1, not for each fade: at 5 s a step of 0.1 s
// moves the volume by 0.02, and going from 0.4 to 0 takes 2 s. Clamping to the target prevents
// overshoot.
void Track::UpdateFade(float dt) {
    if (currentFadeDuration <= 0.0f) {
        // A zero-length fade is a cut.
        if (volume != currentFadeTarget) {
            volume = currentFadeTarget;
            ApplyVolume();
        }
        return;
    }
    if (currentFadeTarget > volume) {
        volume = std::min(currentFadeTarget, volume + dt / currentFadeDuration);
        ApplyVolume();
    }
    if (currentFadeTarget < volume) {
        volume = std::max(currentFadeTarget, volume - dt / currentFadeDuration);
        ApplyVolume();
    }
}

// Called every frame, but acts once per boundary, because acting moves the switch time on by the
// new section's main part.
void Track::UpdateSectionSwitch(double now) {
    if (nextSection == kNone || sections[static_cast<size_t>(nextSection)].name.empty()) return;
    const double T = scheduledSectionSwitchTime;
    const Transition* transition =
        nextTransition != kNone ? &transitions[static_cast<size_t>(nextTransition)] : nullptr;
    double lead = sections[static_cast<size_t>(nextSection)].introDuration;
    if (transition != nullptr) lead = std::max(lead, transition->introDuration);
    // Preparation opens one second before the longest lead-in must start. With T = 100 and a lead
    // of 2, nothing happens up to 97; until then queue changes still affect this boundary,
    // afterwards the next one.
    if (now <= T - (lead + 1.0)) return;

    int next = nextSection;
    if (T - now < lead) {
        // Too late to lead in: the section playing goes round once more, and whatever was asked waits for the
        // boundary after.
        next = currentSection != kNone ? currentSection : nextSection;
    } else if (transition != nullptr && !transition->name.empty()) {
        // The stinger starts early enough for its lead-in to end on T. In the late case above it
        // is not consumed and stays pending for the following boundary.
        if (engine::AudioSource* stinger = Source(2)) {
            stinger->SetTimeSamples(transition->intro);
            stinger->PlayScheduled(T - transition->introDuration);
            stinger->SetScheduledEndTime(T + transition->outroDuration);
            nextTransition = kNone;
        }
    }
    // Removed only when it is the section being scheduled, so a request that came too late keeps
    // its place.
    if (!queuedSections.empty() && queuedSections.front() == next) queuedSections.erase(queuedSections.begin());

    const Section& upcoming = sections[static_cast<size_t>(next)];
    // Up to here the index names the source now sounding; after the flip it names the idle one,
    // which takes the new section.
    const int playing = nextSourceToPlayIndex;
    nextSourceToPlayIndex = 1 - nextSourceToPlayIndex;
    // A section marked by QueueStop is the last one: no successor is scheduled, while the sounding
    // source still gets its end below.
    if (currentSection != queuedStopSection) {
        if (engine::AudioSource* s = Source(nextSourceToPlayIndex)) {
            s->SetTimeSamples(upcoming.intro);
            s->PlayScheduled(T - upcoming.introDuration);
            // With state fades off, a state change is heard here: the incoming source gets 1 or 0,
            // and the outgoing one keeps its level through its tail.
            if (!fadeOnStateSwitch) s->volume = GetInitialVolume();
        }
    }
    if (engine::AudioSource* s = Source(playing)) {
        // The outgoing source sounds past T for its outro, overlapping the new main part.
        const double tail = currentSection != kNone ? sections[static_cast<size_t>(currentSection)].outroDuration : 0.0;
        s->SetScheduledEndTime(T + tail);
    }
    // The fields move on at scheduling time, so `currentSection` can name the new section more
    // than a second before its main part is heard.
    currentSection = next;
    scheduledSectionSwitchTime = T + upcoming.mainDuration;
    UpdateNextSection();
}

// The flag is updated even when no fade follows, since GetInitialVolume reads it at the next
// start. A fade begins only when audibility changes, and never during a stop fade, so a state
// change cannot bring a stopping track back.
void Track::UpdateState(const State* state) {
    const bool wasAudible = shouldPlayInCurrentState;
    shouldPlayInCurrentState = state == nullptr || stateIDs.empty() ||
                               std::find(stateIDs.begin(), stateIDs.end(), state->id) != stateIDs.end();
    if (!fadeOnStateSwitch || isFadingOut) return;
    if (shouldPlayInCurrentState && !wasAudible) UpdateFadeTargetAndDuration(1.0f, stateFadeInDuration);
    if (!shouldPlayInCurrentState && wasAudible) UpdateFadeTargetAndDuration(0.0f, stateFadeOutDuration);
}

// The front of the queue wins, then the linked section, then a repeat of the current one. The test
// for an empty link matters because the lookup could otherwise match a section without a name.
void Track::UpdateNextSection() {
    if (!queuedSections.empty()) {
        nextSection = queuedSections.front();
    } else if (currentSection != kNone) {
        const int linked = FindSection(sections[static_cast<size_t>(currentSection)].linkedSection);
        nextSection = linked != kNone && !sections[static_cast<size_t>(currentSection)].linkedSection.empty()
                          ? linked
                          : currentSection;
    } else {
        nextSection = kNone;
    }
}

void Track::AddSectionToQueue(int section) {
    queuedSections.push_back(section);
    UpdateNextSection();
}

// An unknown name does nothing at all, not even the stop. The section is queued before QueueStop,
// which reads the back of the queue to find the last section to play.
void Track::QueueSection(const std::string& sectionName, bool queueStop) {
    const int section = FindSection(sectionName);
    if (section == kNone) return;
    AddSectionToQueue(section);
    if (queueStop) QueueStop();
}

void Track::QueueSectionNext(bool queueStop) {
    if (sections.empty()) return;
    const int count = static_cast<int>(sections.size());
    const int at = currentSection != kNone ? FindSection(sections[static_cast<size_t>(currentSection)].name) : kNone;
    // Counted from the current section, not from the end of the queue, and wrapping round: with 3
    // sections, index 2 leads to 0.
    AddSectionToQueue(at == kNone ? 0 : (at + 1) % count);
    if (queueStop) QueueStop();
}

void Track::QueueSectionPrevious(bool queueStop) {
    if (sections.empty()) return;
    const int count = static_cast<int>(sections.size());
    const int at = currentSection != kNone ? FindSection(sections[static_cast<size_t>(currentSection)].name) : kNone;
    // Adding the count first avoids a negative remainder: with 3 sections, index 0 gives (0 + 3 -
    // 1) % 3 = 2.
    AddSectionToQueue(at == kNone ? count - 1 : (at + count - 1) % count);
    if (queueStop) QueueStop();
}

void Track::QueueSectionFirst() {
    if (!sections.empty()) AddSectionToQueue(0);
}

void Track::ClearSectionQueue() {
    queuedSections.clear();
    UpdateNextSection();
}

// With a stop fade the track sinks from its current volume straight away. Without one, it plays up
// to the end of the last queued section, or of the current one if the queue is empty.
void Track::QueueStop() {
    if (fadeOnStop) {
        UpdateFadeTargetAndDuration(0.0f, stopFadeDuration);
        isFadingOut = true;
    } else {
        queuedStopSection = !queuedSections.empty() ? queuedSections.back() : currentSection;
    }
}

// A name that matches nothing, clears the pending transition.
void Track::SetNextTransition(const std::string& transitionName) {
    nextTransition = FindTransition(transitionName);
}

void Track::UpdateFadeTargetAndDuration(float target, float duration) {
    currentFadeTarget = target;
    currentFadeDuration = duration;
}

void Track::StopImmediate() {
    for (const auto& ref : sources)
        if (engine::AudioSource* s = ref.Get()) s->Stop();
    volume = 0.0f;
    ApplyVolume();
    queuedSections.clear();
    UpdateNextSection();
}

// Muting is separate from `volume`, so fades and scheduling carry on beneath it.
void Track::SetMuted(bool mute) {
    muted = mute;
    for (const auto& ref : sources)
        if (engine::AudioSource* s = ref.Get()) s->mute = mute;
}

void Track::SetOutputAudioMixerGroup(engine::AudioMixerGroup* group) {
    for (const auto& ref : sources)
        if (engine::AudioSource* s = ref.Get()) s->SetOutputAudioMixerGroup(group);
}

// Only the settings are registered; the runtime fields are set up by playback.
void Track::Reflect(engine::TypeBuilder<Track>& t) {
    t.Field("sources", &Track::sources)
        .Field("sections", &Track::sections)
        .Field("transitions", &Track::transitions)
        .Field("stateIDs", &Track::stateIDs)
        .Field("fadeOnStateSwitch", &Track::fadeOnStateSwitch)
        .Field("fadeOnStart", &Track::fadeOnStart)
        .Field("fadeOnStop", &Track::fadeOnStop)
        .Field("stateFadeInDuration", &Track::stateFadeInDuration)
        .Field("stateFadeOutDuration", &Track::stateFadeOutDuration)
        .Field("startFadeDuration", &Track::startFadeDuration)
        .Field("stopFadeDuration", &Track::stopFadeDuration);
}

namespace {
const engine::TypeRegistrar<Track> registrar("MusicSystem.Track");
}  // namespace

}  // namespace vexa::music
