/*
 * Writes an AudioMixer as JSON, loads it through Assets and checks the groups, exposed parameters
 * and snapshot that come out. The data holds two references to groups that do not exist, which
 * must be reported without making the load fail.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/content/Assets.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

class AudioMixerContentTest : public ContentFixture {};

TEST_F(AudioMixerContentTest, AnAuthoredMixerBuildsItsGroupsParametersAndSnapshots) {
    Write("assets/audio/game.json", R"({"type": "AudioMixer", "fields": {
        "groups": [{"name": "Sounds"}, {"name": "Game", "parent": "Sounds"}, {"name": "Lost", "parent": "Nowhere"}],
        "exposedParameters": [{"name": "GameVol", "group": "Game"},
                              {"name": "GameSoundsFilter", "group": "Game", "kind": "Cutoff"},
                              {"name": "Orphan", "group": "Nowhere"}],
        "snapshots": [{"name": "Snapshot", "values": [{"parameter": "GameVol", "value": -10}]}]}})");
    auto loaded = engine::Assets::Load<engine::AudioMixer>("assets/audio/game.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::AudioMixer& mixer = **loaded;
    engine::AudioMixerGroup* game = mixer.FindGroup("Game");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->parent(), mixer.FindGroup("Sounds"));
    // A group whose parent is unknown is kept and hangs from the master instead of being dropped.
    EXPECT_EQ(mixer.FindGroup("Lost")->parent(), &mixer.master());
    EXPECT_TRUE(mixer.SetFloat("GameSoundsFilter", 900.0f));
    EXPECT_FLOAT_EQ(game->EffectiveCutoff(), 900.0f);
    float value = 0.0f;
    // Orphan's group does not exist, so the parameter was not exposed and the read fails.
    EXPECT_FALSE(mixer.GetFloat("Orphan", value));
    ASSERT_NE(mixer.FindSnapshot("Snapshot"), nullptr);
    // A transition time of zero applies the values at once, so they can be read back with nothing
    // rendered in between.
    mixer.FindSnapshot("Snapshot")->TransitionTo(0.0f);
    EXPECT_TRUE(mixer.GetFloat("GameVol", value));
    EXPECT_FLOAT_EQ(value, -10.0f);
    EXPECT_EQ(CountLogged(engine::LogType::Error), 2) << "the unknown parent and the unknown group are reported";
}

}  // namespace
}  // namespace vexa::test
