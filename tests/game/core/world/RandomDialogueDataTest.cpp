/*
 * Draws from weighted dialogue tables and checks the share each entry gets, the answer when
 * nothing can be drawn, and the sound tied to a picture draw. A text table with no weight above
 * zero answers "...", while a picture table answers null. The first test loads its table from
 * JSON; the others fill theirs through the mutable lists, and the picture test changes a weight
 * between two draws.
 */
#include "game/core/world/RandomDialogueData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "audio/Scriptables/SoundEffect.h"
#include "framework/utils/Random.h"
#include "game/core/world/RandomVisualDialogueData.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class RandomDialogueDataTest : public ConfigFixture {};

TEST_F(RandomDialogueDataTest, ALineIsDrawnAsOftenAsItsWeightSays) {
    RandomDialogueData* data = LoadAsset<RandomDialogueData>("data/raptor.json", R"({
        "type": "RandomDialogueData", "fields": {"_characterName": "RAPTOR", "_randomDialogueData": [
            {"_dialogue": "Rarely", "_randomnessWeight": 1},
            {"_dialogue": "Never", "_randomnessWeight": 0},
            {"_dialogue": "Often", "_randomnessWeight": 3}]}})");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CharacterName(), "RAPTOR");
    // A fixed seed gives the same sequence of draws on each run, so the tolerances below cannot
    // pass once and fail the next time.
    Random::InitState(7);
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4000; ++i)
        ++drawn[data->GetRandomDialogue()];
    EXPECT_EQ(drawn.count("Never"), 0u);
    // The weights sum to 1 + 0 + 3 = 4, so 4000 draws should give about 1000 and 3000. The
    // standard deviation is about 27, which leaves 120 as a wide margin.
    EXPECT_NEAR(drawn["Rarely"], 1000, 120);
    EXPECT_NEAR(drawn["Often"], 3000, 120);
}

TEST_F(RandomDialogueDataTest, NothingToDrawSaysDots) {
    // Summed as they stand, -5 and 2 give -3, which would leave nothing to draw; two maxima give
    // 4294967294, too large for a signed 32-bit total.
    const std::int32_t max = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::vector<std::int32_t> weights;
        bool drawsALine;
    } cases[] = {
        {"empty", {}, false},
        {"all zero", {0, 0}, false},
        {"below zero", {-5}, false},
        {"a negative weight takes nothing from the others", {-5, 2}, true},
        {"weights whose sum is beyond 32 bits", {max, max}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RandomDialogueData data;
        for (std::int32_t w : c.weights)
            data.dialogues().push_back({"line", w});
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(data.GetRandomDialogue(), c.drawsALine ? "line" : "...");
    }
}

TEST_F(RandomDialogueDataTest, APictureDrawRemembersItsSoundAndAnEmptyDrawForgetsIt) {
    SoundEffect chirp;
    RandomVisualDialogueData data;
    RandomVisuals only;
    only._soundEffect = engine::Ref<SoundEffect>(&chirp);
    only._randomnessWeight = 2;
    only._visualSequence.resize(3);
    data.visuals().push_back(only);
    const auto* drawn = data.GetRandomDialogue();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size(), 3u);
    EXPECT_EQ(data.GetLastSelectedSoundEffect(), &chirp);

    // The chirp of the first draw is still remembered here, so the null sound below shows that a
    // draw without a result clears it.
    data.visuals().front()._randomnessWeight = 0;
    EXPECT_EQ(data.GetRandomDialogue(), nullptr);
    EXPECT_EQ(data.GetLastSelectedSoundEffect(), nullptr);
}

}  // namespace
}  // namespace vexa::test
