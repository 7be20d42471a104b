// The sectioned music the game ships: the template cuts its clip where the file's cue points say, and rendered, a
// queued section's first beat sounds exactly where the main part of the section before it ends.
#include <cstdint>
#include <map>
#include <string>

#include "audio/MusicSystem/DynamicMusicSystem.h"
#include "audio/Wave/Reader.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/SoundLevels.h"
#include "tests/support/PollUntil.h"

namespace vexa::test {
namespace {

using engine::AudioOutput;
using music::DynamicMusicSystem;
using music::Section;
using music::Track;

constexpr int kRateOut = AudioOutput::kSampleRate;
// An accent passes the detection level somewhere in its first quarter cycle (1500 Hz), earlier when the music under
// it is louder: how far apart two exactly placed accents may be found.
constexpr double kAccentRiseFrames = kRateOut / 1500.0 / 4.0;

class SectionedMusicContentTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        auto music = engine::Assets::LoadTemplate("templates/audio/SectionedMusic.json");
        ASSERT_TRUE(music) << music.error().message;
        engine::SceneObject* made = engine::Instantiate(**music);
        ASSERT_NE(made, nullptr);
        system_ = made->GetComponent<DynamicMusicSystem>();
        ASSERT_NE(system_, nullptr);
        ASSERT_EQ(system_->GetTrackCount(), 1);
    }
    Track& TrackOf() { return system_->tracks.front(); }
    // The first captured frame from `from` on whose level passes `level`, or -1.
    static std::int64_t FirstAbove(float level, std::int64_t from) {
        for (std::int64_t f = from; f < CapturedFrames(); ++f)
            if (std::abs(At(f, 0)) > level || std::abs(At(f, 1)) > level) return f;
        return -1;
    }

    DynamicMusicSystem* system_ = nullptr;
};

TEST_F(SectionedMusicContentTest, EverySectionSitsOnTheCuePointsItsClipCarries) {
    const auto metadata = Reader::GetMetadata(engine::ContentRoot::File("sounds/sections.wav").string());
    ASSERT_TRUE(metadata.has_value());
    EXPECT_TRUE(metadata->complete) << metadata->problem;
    ASSERT_TRUE(metadata->cues.has_value()) << "the loop carries its cue points";
    std::map<std::string, std::int64_t> cues;
    for (const Metadata::Cue& cue : *metadata->cues)
        EXPECT_TRUE(cues.emplace(cue.name, cue.position).second) << "one cue per label: " << cue.name;

    int used = 0;
    for (const Section& section : TrackOf().sections) {
        SCOPED_TRACE(section.name);
        struct Field {
            const char* label;
            std::int32_t sample;
        } fields[] = {{"intro", section.intro}, {"start", section.start}, {"end", section.end}, {"stop", section.stop}};
        for (const Field& f : fields) {
            const auto cue = cues.find(section.name + ":" + f.label);
            ASSERT_NE(cue, cues.end()) << f.label;
            EXPECT_EQ(f.sample, cue->second) << f.label;
            ++used;
        }
        EXPECT_LE(section.stop, static_cast<std::int64_t>(metadata->sampleCount));
        Section worked = section;
        worked.CalculateDurations(metadata->sampleRate);
        EXPECT_DOUBLE_EQ(section.introDuration, worked.introDuration);
        EXPECT_DOUBLE_EQ(section.mainDuration, worked.mainDuration);
        EXPECT_DOUBLE_EQ(section.outroDuration, worked.outroDuration);
    }
    EXPECT_EQ(used, static_cast<int>(cues.size())) << "every cue cuts a section";
    for (const auto& source : TrackOf().sources) {
        ASSERT_NE(source.Get(), nullptr);
        ASSERT_NE(source->clip(), nullptr);
        EXPECT_EQ(static_cast<std::uint32_t>(source->clip()->frequency()), metadata->sampleRate);
        EXPECT_EQ(source->clip()->samples(), static_cast<std::int64_t>(metadata->sampleCount));
    }
}

TEST_F(SectionedMusicContentTest, AQueuedSectionsFirstBeatSoundsWhereThePlayingSectionsMainPartEnds) {
    const std::int64_t captureOffset = AudioOutput::samplesRendered() - CapturedFrames();
    ASSERT_TRUE(PollUntil(
        "the music plays", [this] { return system_->CurrentPlayState() == DynamicMusicSystem::PlayState::playing; },
        Poll::Frames(3)))
        << "it starts once made";
    ASSERT_GE(TrackOf().currentSection, 0);
    const Section& explore = TrackOf().sections[static_cast<size_t>(TrackOf().currentSection)];
    ASSERT_EQ(explore.name, "Explore") << "the first section opens the music";
    const double boundary = TrackOf().scheduledSectionSwitchTime;
    system_->QueueSectionAllTracks("Fight");
    while (AudioOutput::dspTime() < boundary + 0.7)
        Tick();

    const vexa::test::SoundLevels sound{Out()};
    const auto frames = [](double seconds) { return static_cast<std::int64_t>(std::llround(seconds * kRateOut)); };
    // Each main part opens on an accent that nothing else in the clip comes near.
    const float accent = 0.5f * static_cast<float>(sound.Peak(0.0, static_cast<double>(sound.frames()) / kRateOut));
    const std::int64_t first = FirstAbove(accent, 0);
    ASSERT_GE(first, 0);
    const std::int64_t second = FirstAbove(accent, first + frames(0.1));
    ASSERT_GE(second, 0);

    EXPECT_NEAR(static_cast<double>(second), static_cast<double>(frames(boundary) - captureOffset), kAccentRiseFrames)
        << "the new section's start cue sounds on the boundary";
    const double mainPart = static_cast<double>(explore.end - explore.start) /
                            static_cast<double>(TrackOf().sources[0]->clip()->frequency());
    EXPECT_NEAR(static_cast<double>(second - first), static_cast<double>(frames(mainPart)), kAccentRiseFrames)
        << "Explore's main part plays whole, from its start cue to its end cue";

    // The second accent opens Fight, whose chord has the A above Explore's; Explore's root falls away behind it.
    const double a = static_cast<double>(first) / kRateOut, b = static_cast<double>(second) / kRateOut;
    EXPECT_GT(sound.Tone(440.0, b + 0.05, b + 0.45), 4.0 * sound.Tone(440.0, a + 0.05, a + 0.45));
    EXPECT_GT(sound.Tone(220.0, a + 0.05, a + 0.45), 4.0 * sound.Tone(220.0, b + 0.55, b + 0.65));
    EXPECT_EQ(TrackOf().sections[static_cast<size_t>(TrackOf().currentSection)].name, "Fight");
}

}  // namespace
}  // namespace vexa::test
