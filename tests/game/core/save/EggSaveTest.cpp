// The paid eggs of the base record: their clock against a device clock that moves either way, and their queue.
#include "game/core/save/EggSave.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/core/save/VexaBaseSave.h"
#include "tests/game/core/save/SaveRecordTesting.h"

namespace vexa::test {
namespace {

TEST(EggSaveTest, SecondsLeftNeverExceedTheDurationNorGoBelowZero) {
    struct Case {
        std::int64_t plantedAt;
        int duration;
        std::int64_t now;
        int left;
    };
    const std::vector<Case> cases = {
        {1000, 3, 1000, 3},
        {1000, 3, 1002, 1},
        {1000, 3, 1003, 0},
        {1000, 3, 999'999, 0},
        {1000, 3, 10, 3},
        {1000, 0, 1000, 0},
        {1000, -5, 1000, 0},
        {std::numeric_limits<std::int64_t>::max(), 3, std::numeric_limits<std::int64_t>::min(), 3},
        {1, 3, std::numeric_limits<std::int64_t>::max(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plantedAt) + " " + std::to_string(c.now));
        EggSave egg(AgentType::VexaMelee);
        egg.Plant(c.plantedAt, c.duration);
        EXPECT_TRUE(egg.IsPlanted());
        EXPECT_EQ(egg.SecondsLeftAt(c.now), c.left);
    }
    // A clock at or before 1970 still plants: 0 would read as an egg waiting for its call.
    EggSave early(AgentType::VexaMelee);
    early.Plant(0, 3);
    EXPECT_TRUE(early.IsPlanted());
}

TEST(EggSaveTest, TheBaseRecordKeepsOneEggPerFriendlyTypeInPaidOrder) {
    VexaBaseSave base;
    EXPECT_TRUE(base.QueueEgg(AgentType::VexaRanged));
    EXPECT_TRUE(base.QueueEgg(AgentType::VexaMelee));
    EXPECT_FALSE(base.QueueEgg(AgentType::VexaRanged));
    EXPECT_FALSE(base.QueueEgg(AgentType::HumanAxe));
    base.FindEgg(AgentType::VexaRanged)->Plant(50, 3);
    EXPECT_EQ(base.NextWaitingEgg()->Type(), AgentType::VexaMelee);
    // A broken egg goes behind the others.
    base.RequeueEgg(AgentType::VexaRanged);
    ASSERT_EQ(base.Eggs().size(), 2u);
    EXPECT_EQ(base.Eggs()[0].Type(), AgentType::VexaMelee);
    EXPECT_EQ(base.Eggs()[1].Type(), AgentType::VexaRanged);
    EXPECT_FALSE(base.Eggs()[1].IsPlanted());
    EXPECT_TRUE(base.RemoveEgg(AgentType::VexaMelee));
    EXPECT_FALSE(base.RemoveEgg(AgentType::VexaMelee));
    EXPECT_EQ(base.Eggs().size(), 1u);
}

TEST(EggSaveTest, StoredFormOfAWaitingAndAPlantedEgg) {
    ExpectStoredForm(EggSave(AgentType::VexaRanged), R"({"_agentType":101})");
    EggSave planted(AgentType::Heavy);
    planted.Plant(1700000000, 3);
    ExpectStoredForm(planted, R"({"_agentType":102,"_duration":3,"_plantedAt":1700000000})");
    // A base record stored before eggs existed reads with none.
    EXPECT_TRUE(Read<VexaBaseSave>(R"({"_nestLevel":2})").Eggs().empty());
}

}  // namespace
}  // namespace vexa::test
