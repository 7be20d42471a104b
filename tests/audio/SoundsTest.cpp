/*
 * Loads small sound sets written as JSON and checks how Sounds turns parallel key and value lists
 * into lookups. Audio messages are collected through a DebugAudio sink, so a test can tell a
 * silent hit from a reported miss and see that misses do not reach the engine's log.
 */
#include "audio/Modules/Core/Sounds.h"

#include "audio/Modules/Core/DebugAudio.h"
#include "audio/Scriptables/SoundEffect.h"
#include "engine/content/Assets.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class SoundsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        DebugAudio::SetSink([this](DebugAudio::Level, std::string_view m) { audioLog_.emplace_back(m); });
        Write("assets/audio/click.json", R"({"type": "SoundEffect"})");
        Write("assets/audio/pop.json", R"({"type": "SoundEffect"})");
        Write("assets/audio/other.json", R"({"type": "SoundEffect"})");
    }
    std::vector<std::string> audioLog_;
};

TEST_F(SoundsTest, LooksUpByKeyAndNamesAMissingKeyInTheAudioLog) {
    // Keys pair with values by position: four keys meet three values. The third pair repeats
    // "click" with other.json, and "orphan" at index 3 has no value.
    Write("assets/audio/sounds.json", R"({"type": "Sounds", "fields": {
        "soundDictionary": {"keys": ["click", "pop", "click", "orphan"],
                            "values": [{"asset": "assets/audio/click.json"}, {"asset": "assets/audio/pop.json"},
                                       {"asset": "assets/audio/other.json"}]},
        "ClickDown": {"asset": "assets/audio/click.json"}}})");
    auto loaded = engine::Assets::Load<Sounds>("assets/audio/sounds.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    const Sounds& sounds = **loaded;
    ASSERT_NE(sounds.Sound("pop"), nullptr);
    EXPECT_EQ(sounds.Sound("pop")->path(), "assets/audio/pop.json");
    EXPECT_EQ(sounds.Sound("click")->path(), "assets/audio/click.json") << "the first of two equal keys wins";
    EXPECT_EQ(sounds.ClickDown.Get(), sounds.Sound("click"));
    // Only click and pop remain of the four keys; the repeated one and the one without a value add
    // no entry.
    EXPECT_EQ(sounds.GetSoundDictionary().size(), 2u);
    // Must come before the failed lookups below: it shows that neither the odd key list nor a
    // successful lookup writes to the audio log.
    EXPECT_TRUE(audioLog_.empty());

    EXPECT_EQ(sounds.Sound("orphan"), nullptr) << "a key past the values has no effect";
    EXPECT_EQ(sounds.Sound("Pop"), nullptr) << "keys match exactly";
    EXPECT_EQ(audioLog_,
              (std::vector<std::string>{"Sound with key 'orphan' not found", "Sound with key 'Pop' not found"}));
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 0) << "the audio log stays out of the device log";
}

// Leaving out the dictionary and the effect fields is not a load error; lookups and unset
// references simply give null.
TEST_F(SoundsTest, ASetWithNoDictionaryFindsNothing) {
    Write("assets/audio/empty.json", R"({"type": "Sounds"})");
    auto loaded = engine::Assets::Load<Sounds>("assets/audio/empty.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    EXPECT_EQ((*loaded)->Sound("click"), nullptr);
    EXPECT_EQ((*loaded)->UiStateClaim.Get(), nullptr);
}

}  // namespace
}  // namespace vexa::test
