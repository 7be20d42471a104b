// A minion tells the game once it is made and once its death has played out, reads its level from the save and
// follows its own type's level-ups, and stays in place, registered, while it is dead.
#include "game/actors/agents/Minion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TailAnimator.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/physics/Collider.h"
#include "framework/save/Save.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {
namespace {

// Changes the saved level only. No level-up event is raised, so a minion already made keeps its
// old stats until a test raises MinionLevelledUp.
void SetMinionLevel(AgentType type, int level) {
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().GetMinionSave(type).SetLevel(level);
}

// Health 40 up to level 1 and 10 more for each level above; a death clip of half a second; an idle tree that keeps the
// follow distance; a tail.
class MinionTest : public AgentFixture {
protected:
    void SetUp() override {
        AgentFixture::SetUp();
        // The save is shared by the whole process, so levels set by an earlier test are cleared
        // before a minion reads its own.
        Save::ResetSave();
        Write("assets/MinionStats.json", R"({"type": "AgentStats", "fields": {
            "_statsMap": {"Health": 40, "Speed": 3}, "_statIncreasePerLevel": {"Health": 10}}})");
        Write("anim/fall.json", R"({"type": "AnimationClip", "fields": {"length": 0.5}})");
        Write("anim/death.json",
              R"({"type": "SingleAnimation", "fields": {"_clip": {"Clip": {"asset": "anim/fall.json"}}}})");
        // The variables are the ones the tests look up by name. The root repeats an empty sequence
        // forever, so the tree never ends by itself, and a tree that is not running must have been
        // stopped.
        Write("trees/MinionIdle.json", R"({"variables": [
            {"name": "c_Agent", "type": "Object"}, {"name": "c_EnemyLayer", "type": "Int"},
            {"name": "c_FollowDistance", "type": "Float"}],
            "root": {"kind": "Repeater", "forever": true, "child": {"kind": "Sequence", "children": []}}})");
        // The listeners are in place before a test makes a minion, because the event is raised
        // while the minion is being made.
        Minion::MinionCreated.Add(this, [this](Minion& minion) {
            created.push_back(&minion);
            // What the minion shows when it tells: made in full.
            createdWith.push_back(minion.CurrentHealth());
        });
        Minion::MinionDied.Add(this, [this](Minion& minion) { died.push_back(&minion); });
    }

    // Both events are static and outlive the fixture. Their listeners capture it, so they have to
    // be removed before it goes, or a later test's minion would call into a dead object.
    void TearDown() override {
        Minion::MinionCreated.Remove(this);
        Minion::MinionDied.Remove(this);
        Save::ResetSave();
        AgentFixture::TearDown();
    }

    // Fills in the shared agent template and then swaps its tree and stats paths for the files
    // written in SetUp. VexaMelee and Heavy are the two types it can author. Without the death
    // clip the field is left out altogether.
    Minion* MakeMinion(AgentType type = AgentType::VexaMelee, bool withDeathClip = true) {
        std::string text = AgentTemplate(
            "Minion", "Minion", R"({"type": "TailAnimator"},)",
            std::string(R"("_agentType": ")") + (type == AgentType::VexaMelee ? "VexaMelee" : "Heavy") + R"(",
                "_tailAnimator": {"object": 1, "component": "TailAnimator"},)" +
                (withDeathClip ? R"("_deathAnimation": {"asset": "anim/death.json"},)" : ""));
        text = Replaced(text, "trees/agents/Idle.json", "trees/MinionIdle.json");
        text = Replaced(text, "assets/agents/GruntStats.json", "assets/MinionStats.json");
        return dynamic_cast<Minion*>(MakeFrom(type == AgentType::VexaMelee ? "VexaMelee" : "Heavy", text));
    }

    std::vector<Minion*> created;
    // Health at the moment of the event, kept by value, since the minion's health may change
    // afterwards.
    std::vector<int> createdWith;
    std::vector<Minion*> died;
};

TEST_F(MinionTest, AMinionTellsOnceItIsMadeInFullAndItsLevelIsItsTypesSavedOne) {
    SetMinionLevel(AgentType::VexaMelee, 2);
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    EXPECT_EQ(created, std::vector<Minion*>{minion});
    // Level 2 gives 40 + 10 * (2 - 1) = 50, so the level and the stats were in place before the
    // event was raised.
    EXPECT_EQ(createdWith, std::vector<int>{50});
    EXPECT_EQ(minion->Level(), 2);
    EXPECT_EQ(TreeObject(*minion, "c_Agent"), minion);
    EXPECT_EQ(registry->Get<VexaAgent>(false), std::vector<VexaAgent*>{minion});
    Tick();
    EXPECT_EQ(created.size(), 1u);
    // A type never unlocked reads level 0.
    Minion* heavy = MakeMinion(AgentType::Heavy);
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(heavy->Level(), 0);
    // Level 0 adds no growth, and the saved level of the other type has no influence.
    EXPECT_EQ(heavy->MaxHealth(), 40);
    EXPECT_EQ(created.size(), 2u);
}

TEST_F(MinionTest, OnlyItsOwnTypesLevelUpsReachAnEnabledMinion) {
    SetMinionLevel(AgentType::VexaMelee, 1);
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    std::vector<int> levelled;
    minion->LevelledUp.Add(this, [&levelled](int level) { levelled.push_back(level); });
    // The save already says 3 here, but the minion takes it over only when its own type's event is
    // raised.
    SetMinionLevel(AgentType::VexaMelee, 3);
    MinionEvents::MinionLevelledUp.Raise(AgentType::Heavy);
    EXPECT_TRUE(levelled.empty());
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    EXPECT_EQ(levelled, std::vector<int>{3});
    // 40 + 10 * (3 - 1) = 60.
    EXPECT_EQ(minion->MaxHealth(), 60);
    minion->SetEnabled(false);
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    // A disabled minion does not hear the event; enabling it again makes it listen once more.
    EXPECT_EQ(levelled.size(), 1u);
    minion->SetEnabled(true);
    MinionEvents::MinionLevelledUp.Raise(AgentType::VexaMelee);
    // The saved level is still 3, so each event is passed on even when the level has not changed.
    EXPECT_EQ(levelled.size(), 2u);
}

TEST_F(MinionTest, ADeadMinionStaysInPlaceAndItsDeathIsToldOnceTheClipHasPlayedOut) {
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    // The body stays in play: the tree and the tail stop, but the collider stays on and the
    // registry still lists the minion.
    Kill(*minion);
    EXPECT_FALSE(minion->BehaviorTree()->running());
    EXPECT_FALSE(minion->sceneObject().GetComponent<engine::TailAnimator>()->enabled());
    EXPECT_TRUE(minion->Collider()->enabled());
    EXPECT_EQ(registry->Get<VexaAgent>(false), std::vector<VexaAgent*>{minion});
    EXPECT_TRUE(died.empty());
    // The clip lasts half a second, which is 30 frames. After 20 nothing may be told yet; after 40
    // it must have been.
    Frames(20);
    EXPECT_TRUE(died.empty());
    Frames(20);
    EXPECT_EQ(died, std::vector<Minion*>{minion});
    Frames(60);
    EXPECT_EQ(died.size(), 1u);
}

TEST_F(MinionTest, ADeathRevivedBeforeItsClipEndsIsNeverToldButTheNextOneIs) {
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    Kill(*minion);
    // Revived just before the clip's end, which it reaches while its layer fades out.
    Frames(27);
    minion->ReviveVexaAgent();
    Frames(60);
    EXPECT_TRUE(died.empty());
    // The revival must cancel only the death it interrupted, so this one is told in the usual way.
    Kill(*minion);
    Frames(60);
    EXPECT_EQ(died, std::vector<Minion*>{minion});
}

TEST_F(MinionTest, WithoutADeathClipTheDeathHasPlayedOutAtOnce) {
    Minion* minion = MakeMinion(AgentType::VexaMelee, false);
    ASSERT_NE(minion, nullptr);
    Kill(*minion);
    // No frame runs after the kill, so the event has to be raised within it; waiting for a clip
    // that is not there would leave the death untold.
    EXPECT_EQ(died, std::vector<Minion*>{minion});
}

// The tree reads the distance from its own variable, so the setter has to write it there as a
// float. The very small 0.01 must arrive unchanged, neither raised to a minimum nor reported as an
// error.
TEST_F(MinionTest, TheFollowDistanceIsWrittenIntoItsTree) {
    Minion* minion = MakeMinion();
    ASSERT_NE(minion, nullptr);
    minion->SetFollowDistance(2.0f);
    EXPECT_FLOAT_EQ(std::get<float>(minion->BehaviorTree()->GetVariable("c_FollowDistance")->value()), 2.0f);
    minion->SetFollowDistance(0.01f);
    EXPECT_FLOAT_EQ(std::get<float>(minion->BehaviorTree()->GetVariable("c_FollowDistance")->value()), 0.01f);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
}  // namespace vexa::test
