#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "tests/engine/bt/BtFixture.h"

namespace vexa::test::bt {
namespace {

// A tree component authored in a scene file is found by its registered name, and its tree runs from the first
// frame; one authored disabled waits, paused, for its component to be enabled.
TEST_F(BtFixture, AuthoredInASceneRuns) {
    Write("trees/guard.json", R"({"root": {"kind": "Scripted", "fields": {"id": "guard", "script": "R"}}})");
    auto op = LoadScene("Camp", R"({"objects": [
        {"id": 1, "name": "Guard", "components": [{"type": "BehaviorTree", "fields": {"tree": "trees/guard.json"}}]},
        {"id": 2, "name": "Sleeper", "components": [{"type": "BehaviorTree", "enabled": false,
            "fields": {"tree": "trees/guard.json", "group": 2, "pauseWhenDisabled": true}}]}]})");
    Tick();
    ASSERT_TRUE(op->isDone());
    ASSERT_FALSE(op->failed()) << op->error();
    const auto trees = engine::FindObjectsOfType<engine::bt::BehaviorTree>(true);
    ASSERT_EQ(trees.size(), 2u);
    auto* guard = trees[0];
    auto* sleeper = trees[1];
    ASSERT_EQ(sleeper->sceneObject().name(), "Sleeper");
    EXPECT_TRUE(guard->running());
    EXPECT_EQ(sleeper->group, 2);
    EXPECT_TRUE(sleeper->pauseWhenDisabled);
    EXPECT_FALSE(sleeper->running());
    EXPECT_EQ(JournalText().rfind("guard.start guard.tick", 0), 0u) << JournalText();
    EXPECT_TRUE(Logged().empty());
}

}  // namespace
}  // namespace vexa::test::bt
