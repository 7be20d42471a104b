/*
 * Tests music that plays sections cut from one clip, scheduled on the audio clock. A section has a
 * lead-in, a body and a tail; sources 0 and 1 overlap one section's tail with the next one's
 * lead-in, and source 2 plays transitions. Shortly before a boundary, a step picks the next
 * section from the queue, the link or a repeat, and sets its start and end times. The tests
 * advance the clock in frames and read those times back before the sound is due. Others cover
 * volume fades by state or stop, and the delayed start on creation.
 */
#include "audio/MusicSystem/DynamicMusicSystem.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using music::DynamicMusicSystem;
using music::Section;
using music::Track;
using music::Transition;

// Twenty frames make one second, which the frame counts in the loops below rely on.
constexpr double kFrame = 0.05;
constexpr int kRate = AudioOutput::kSampleRate;

// Rounds to a whole sample, so an event time read back may differ slightly from the computed one;
// the checks on it allow 1.0 / kRate.
std::int32_t At(double seconds) {
    return static_cast<std::int32_t>(std::lround(seconds * kRate));
}

// Two sections of one 12-second clip: A leads in over 0.5 s, plays 4 s and rings 0.5 s; B from 5 s the same.
class DynamicMusicSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clip_ = std::move(
            *engine::AudioClip::Create("music", std::vector<float>(static_cast<size_t>(12 * kRate), 0.1f), 1, kRate));
        // Created inactive and activated last, so that states and tracks are in place when the
        // system wakes.
        object_ = engine::SceneObject::Create("Music", nullptr, false);
        system_ = object_->AddComponent<DynamicMusicSystem>();
        system_->states = {{"Calm", "calm"}, {"Fight", "fight"}};
        system_->tracks.push_back(MakeTrack());
        object_->SetActive(true);
    }
    // All sources share the one clip, since a section is just a range of samples in it. They are
    // children of object_ even when the track is given to another system.
    Track MakeTrack() {
        Track track;
        for (auto& slot : track.sources) {
            auto* source =
                engine::SceneObject::Create("Source", &object_->transform())->AddComponent<engine::AudioSource>();
            source->SetClip(clip_.get());
            slot = source;
        }
        track.sections = {SectionAt("A", 0.0), SectionAt("B", 5.0)};
        return track;
    }
    // Section A gets its marks at 0, 0.5, 4.5 and 5 s, section B at 5, 5.5, 9.5 and 10 s. The
    // durations are derived from the marks, so they are calculated after all four are set.
    static Section SectionAt(const char* name, double from) {
        Section s(name);
        s.intro = At(from);
        s.start = At(from + 0.5);
        s.end = At(from + 4.5);
        s.stop = At(from + 5.0);
        s.CalculateDurations(kRate);
        return s;
    }
    Track& TrackOf() { return system_->tracks.front(); }
    engine::AudioSource* Source(int slot) { return TrackOf().sources[static_cast<size_t>(slot)].Get(); }
    // Gives the source's next scheduled event in seconds on the audio clock, or -1 when none is
    // pending.
    static double EventTime(const engine::AudioSource* s) {
        const std::int64_t sample = s->NextEventSample();
        return sample < 0 ? -1.0 : static_cast<double>(sample) / kRate;
    }
    // Until a frame's step has seen the audio clock at `clock` or later (the clock moves after the step).
    void RunUntil(double clock) {
        // The loop ends on a clock value that no step has seen yet, so one more tick is needed. On
        // return the clock is a frame past the value that step saw.
        while (AudioOutput::dspTime() < clock)
            Tick(kFrame);
        Tick(kFrame);
    }
    const Section& Current() { return TrackOf().sections[static_cast<size_t>(TrackOf().currentSection)]; }

    std::unique_ptr<engine::AudioClip> clip_;
    engine::SceneObject* object_ = nullptr;
    DynamicMusicSystem* system_ = nullptr;
};

TEST_F(DynamicMusicSystemTest, TheNextSectionIsScheduledOnTheOtherSourceToSoundOnTheBoundary) {
    const double start = AudioOutput::dspTime();
    system_->StartPlaybackAllTracks();
    ASSERT_EQ(system_->CurrentPlayState(), DynamicMusicSystem::PlayState::playing);
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_EQ(Source(0)->timeSamples(), At(0.0));
    // 0.5 s of lead-in plus 4 s of body. The boundary is where the body ends, not where the tail
    // stops at 5 s.
    const double boundary = start + 4.5;
    EXPECT_NEAR(TrackOf().scheduledSectionSwitchTime, boundary, 1e-9);

    RunUntil(boundary - 1.6);
    EXPECT_FALSE(Source(1)->isPlaying()) << "nothing before lead-in plus a second";
    // The window opens 1.5 s ahead of the boundary: 1.6 s was still outside it, 1.45 s is inside.
    RunUntil(boundary - 1.45);
    EXPECT_TRUE(Source(1)->isPlaying()) << "scheduled";
    EXPECT_NEAR(EventTime(Source(1)), boundary - 0.5, 1.0 / kRate);
    EXPECT_NEAR(EventTime(Source(0)), boundary + 0.5, 1.0 / kRate) << "the tail overlaps the new section";
    EXPECT_EQ(Current().name, "A") << "no link and nothing queued: the section repeats";
    // The switch time already names the following boundary, one 4 s body later, although the
    // present one has not been reached.
    EXPECT_NEAR(TrackOf().scheduledSectionSwitchTime, boundary + 4.0, 1e-9);
    EXPECT_EQ(TrackOf().nextSourceToPlayIndex, 1);
}

TEST_F(DynamicMusicSystemTest, AQueuedSectionComesBeforeTheLinkAndTheLinkBeforeARepeat) {
    // An empty link and a link that names no section both fall through to a repeat. In the third
    // case queue and link disagree, and the queue wins.
    struct Case {
        const char* link;
        const char* queued;
        const char* next;
    } cases[] = {{"", nullptr, "A"}, {"B", nullptr, "B"}, {"B", "A", "A"}, {"Nowhere", nullptr, "A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.link << " " << (c.queued ? c.queued : "-"));
        // Each case starts afresh, so its first boundary again lies 4.5 s after its own start.
        system_->StopPlaybackAllTracksImmediate();
        TrackOf().sections[0].linkedSection = c.link;
        const double start = AudioOutput::dspTime();
        system_->StartPlaybackAllTracks();
        if (c.queued != nullptr) system_->QueueSectionAllTracks(c.queued);
        RunUntil(start + 4.5 - 1.45);
        EXPECT_EQ(Current().name, c.next);
        EXPECT_FALSE(TrackOf().HasQueuedSection()) << "a queued section leaves the queue once scheduled";
    }
}

TEST_F(DynamicMusicSystemTest, AStepTooLateForTheLeadInRepeatsTheSectionAndKeepsWhatWasAsked) {
    const double start = AudioOutput::dspTime();
    system_->StartPlaybackAllTracks();
    // The stinger leads in for only 0.2 s, so with 0.25 s left it would still fit while the
    // section's 0.5 s would not. Both are expected to wait.
    TrackOf().transitions = {Transition("Hit")};
    Transition& hit = TrackOf().transitions[0];
    hit.intro = At(10.0);
    hit.end = At(10.2);
    hit.stop = At(11.0);
    hit.CalculateDurations(kRate);
    system_->QueueSectionAllTracks("B");
    system_->SetTransitionAllTracks("Hit");
    // Leaves the clock at about 2.95 s after the start. The long frame's step still sees 1.55 s to
    // go, outside the window, and then the clock moves to about 4.25 s.
    RunUntil(start + 4.5 - 1.6);
    Tick(1.3);  // a long frame: the next step finds 0.25 s left of a 0.5 s lead-in
    Tick(kFrame);
    // One more body of A: 4.5 + 4 = 8.5 s.
    EXPECT_NEAR(TrackOf().scheduledSectionSwitchTime, start + 8.5, 1e-9) << "the boundary was passed on";
    EXPECT_EQ(Current().name, "A");
    EXPECT_TRUE(TrackOf().HasQueuedSection());
    EXPECT_EQ(TrackOf().nextTransition, 0) << "the stinger waits for the following boundary";
    EXPECT_FALSE(Source(2)->isPlaying());
}

TEST_F(DynamicMusicSystemTest, ALongerTransitionLeadInStartsFirstAndBothReachTheBoundaryTogether) {
    // The longer lead-in starts at once and the other waits for the difference: 2.0 - 0.5 = 1.5 s
    // for the section, 0.5 - 0.2 = 0.3 s for the transition.
    struct Case {
        double transitionLead;
        int startsNow;  // the slot that starts at once
        double laterBy;
    } cases[] = {{2.0, 2, 1.5}, {0.2, 0, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transitionLead);
        system_->StopPlaybackAllTracksImmediate();
        Transition t("Sting");
        t.intro = At(10.0);
        t.end = At(10.0 + c.transitionLead);
        t.stop = At(11.9);
        t.CalculateDurations(kRate);
        TrackOf().transitions = {t};
        const double now = AudioOutput::dspTime();
        system_->StartPlaybackAllTracks("A", "Sting");
        const int later = c.startsNow == 2 ? 0 : 2;
        // This boundary is where the section's body begins, set by the longer lead-in. The first
        // switch follows at the end of that body, 4 s later.
        const double boundary = now + std::max(c.transitionLead, 0.5);
        // Read before the first tick, while the next event of the waiting source is still its
        // start.
        EXPECT_NEAR(EventTime(Source(later)), now + c.laterBy, 1.0 / kRate);
        EXPECT_NEAR(TrackOf().scheduledSectionSwitchTime, boundary + 4.0, 1e-9);
        Tick(kFrame);
        EXPECT_TRUE(Source(c.startsNow)->isPlaying());
        if (later == 0) EXPECT_NEAR(EventTime(Source(2)), boundary + t.outroDuration, 1.0 / kRate);
    }
    system_->StopPlaybackAllTracksImmediate();
    Transition unset("Broken");
    TrackOf().transitions = {unset};
    system_->StartPlaybackAllTracks("A", "Broken");
    EXPECT_EQ(TrackOf().nextTransition, Track::kNone) << "a transition with unset positions is dropped";
    EXPECT_FALSE(Source(2)->isPlaying());
}

TEST_F(DynamicMusicSystemTest, NextAndPreviousWrapAroundAndAWholeClipLoopQueuesFromTheEnds) {
    // Stepping past either end wraps around. An unknown start name gives no section to step from,
    // so next takes the first and previous the last.
    struct Case {
        const char* startIn;
        bool next;
        const char* queued;
    } cases[] = {{"B", true, "A"},
                 {"A", false, "B"},
                 {"A", true, "B"},
                 {"NoSuchSection", true, "A"},
                 {"NoSuchSection", false, "B"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startIn << (c.next ? " next" : " previous"));
        system_->StopPlaybackAllTracksImmediate();
        system_->StartPlaybackAllTracks(c.startIn);
        if (c.next) {
            system_->QueueSectionNextAllTracks(false);
        } else {
            system_->QueueSectionPreviousAllTracks(false);
        }
        ASSERT_TRUE(TrackOf().HasQueuedSection());
        // Queue entries are indexes into the track's sections, so the name has to be looked up.
        EXPECT_EQ(TrackOf().sections[static_cast<size_t>(TrackOf().queuedSections.back())].name, c.queued);
    }
    // Reads what the last case left behind, so that case has to be one with an unknown start name.
    EXPECT_TRUE(Source(0)->loop) << "a start section that matches nothing loops the whole clip";
}

TEST_F(DynamicMusicSystemTest, AStateWithoutTheTrackFadesItAsASquareAndAStopFadeHoldsAgainstStates) {
    // A track lists state ids, while GoToState is given a name. Fight has the id "fight", which is
    // not in this list, so the track fades out there.
    TrackOf().stateIDs = {"calm"};
    system_->tracks.push_back(MakeTrack());  // sounds in every state
    system_->StartPlaybackAllTracks();
    system_->GoToState("Fight");
    for (int i = 0; i < 20; ++i)
        Tick(kFrame);
    // Twenty frames are one second: 1 - 0.2 = 0.8 for the track, and its source gets 0.8 * 0.8 =
    // 0.64.
    EXPECT_NEAR(TrackOf().volume, 0.8f, 1e-4f) << "a fifth per second";
    EXPECT_NEAR(Source(0)->volume, 0.64f, 1e-4f);
    EXPECT_FLOAT_EQ(system_->tracks[1].volume, 1.0f);

    system_->StopPlaybackAllTracks();
    // Calm includes the track and would raise it again if states still counted. Sixty frames are 3
    // s, so an undisturbed fade takes 0.8 down to about 0.2.
    system_->GoToState("Calm");
    for (int i = 0; i < 60; ++i)
        Tick(kFrame);
    EXPECT_LT(TrackOf().volume, 0.21f) << "a stop fade is not undone by a state";
    // The second track fades from full volume, which takes 5 s or 100 frames at that rate; 60 + 45
    // = 105 frames cover it.
    for (int i = 0; i < 45; ++i)
        Tick(kFrame);
    EXPECT_EQ(system_->CurrentPlayState(), DynamicMusicSystem::PlayState::stopped);
    EXPECT_FALSE(TrackOf().IsPlaying());
}

TEST_F(DynamicMusicSystemTest, ASystemWhoseTracksCannotPlayStopsOnTheNextFrame) {
    // With no clip on any source nothing can sound, so the system has to leave the playing state
    // without a stop call.
    for (auto& slot : TrackOf().sources)
        slot.Get()->SetClip(nullptr);
    system_->StartPlaybackAllTracks();
    Tick(kFrame);
    EXPECT_EQ(system_->CurrentPlayState(), DynamicMusicSystem::PlayState::stopped);
}

TEST_F(DynamicMusicSystemTest, PlayOnCreationStartsAfterItsDelayOfGameTimeInTheFirstState) {
    // Inactive until its fields are filled in, because activation is what selects the first state
    // and begins the delayed start.
    engine::SceneObject* object = engine::SceneObject::Create("AwakeMusic", nullptr, false);
    auto* awake = object->AddComponent<DynamicMusicSystem>();
    awake->states = {{"Calm", "calm"}};
    awake->playOnAwake = true;
    awake->playOnAwakeDelay = 0.5f;
    Track track = MakeTrack();
    awake->tracks.push_back(track);
    object->SetActive(true);
    EXPECT_TRUE(awake->CurrentStateIsValid()) << "the first state from creation on";
    // The twenty frames at scale zero last twice the delay in real time, yet must not use up any
    // of it.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i)
        Tick(kFrame);
    EXPECT_EQ(awake->CurrentPlayState(), DynamicMusicSystem::PlayState::stopped) << "game time stood still";
    // The scale is global and this fixture has no TearDown of its own, so the test puts it back
    // itself.
    engine::Time::SetTimeScale(1.0f);
    // Eight frames are 0.4 s, still under the delay; the four further down make it 0.6 s and pass
    // it.
    for (int i = 0; i < 8; ++i)
        Tick(kFrame);
    EXPECT_EQ(awake->CurrentPlayState(), DynamicMusicSystem::PlayState::stopped);
    for (int i = 0; i < 4; ++i)
        Tick(kFrame);
    EXPECT_EQ(awake->CurrentPlayState(), DynamicMusicSystem::PlayState::playing);
    EXPECT_TRUE(awake->tracks.front().IsPlaying());
}

}  // namespace
}  // namespace vexa::test
