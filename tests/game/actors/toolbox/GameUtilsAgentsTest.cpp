// The toolbox's searches over the registered humans and camps, and the squad's reveal: the least upgraded minion is
// shown for a second and every minion blinks when the camera gets there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/camps/Camp.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/vfx/Blinker.h"
#include "game/core/world/WorldObjectRegistry.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/game/actors/camera/CameraFixture.h"

namespace vexa::test {
namespace {

using engine::Vector3;

// Adds the two kinds of object the searches need beyond the base fixture's grunts: an archer, to
// tell agent types apart, and camps.
class GameUtilsAgentsTest : public AgentFixture {
protected:
    AIAgent* MakeBowman(Vector3 position) {
        return MakeFrom("Bowman", AgentTemplate("Bowman", "HumanAgent", "", R"("_agentType": "HumanBow",)"), position);
    }
    Camp* MakeCamp(const char* name, Vector3 position) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->transform().SetPosition(position);
        Camp* camp = object->AddComponent<Camp>();
        // Camps are put into the registry by hand, since the closest-camp search goes over
        // registered objects. The position is set before that, and the order of the MakeCamp calls
        // decides ties.
        registry->Register<Camp>(camp);
        return camp;
    }
};

TEST_F(GameUtilsAgentsTest, TheClosestHumanIsTheNearestViableOneOfTheTypeAsked) {
    // With nobody registered the search gives null. Undefined as the type means that any human
    // will do.
    EXPECT_EQ(GameUtils::GetClosestHumanEnemy(Vector3(0.0f), AgentType::Undefined), nullptr);
    AIAgent* far = MakeGrunt(Vector3(6.0f, 0.0f, 0.0f));
    AIAgent* tiedFirst = MakeGrunt(Vector3(3.0f, 0.0f, 0.0f));
    AIAgent* tiedSecond = MakeGrunt(Vector3(-3.0f, 0.0f, 0.0f));
    AIAgent* dead = MakeGrunt(Vector3(1.0f, 0.0f, 0.0f));
    AIAgent* inactive = MakeGrunt(Vector3(0.0f, 0.0f, 1.0f));
    AIAgent* bowman = MakeBowman(Vector3(0.0f, 0.0f, 5.0f));
    ASSERT_NE(far, nullptr);
    ASSERT_NE(tiedFirst, nullptr);
    ASSERT_NE(tiedSecond, nullptr);
    ASSERT_NE(dead, nullptr);
    ASSERT_NE(inactive, nullptr);
    ASSERT_NE(bowman, nullptr);
    // The dead and the inactive grunt both stand 1 away, nearer than any expected answer, so a
    // search that failed to skip either of them would return it.
    Kill(*dead);
    inactive->ToggleActive(false);  // not a target now, as while it waits to spawn

    struct Case {
        Vector3 from;
        AgentType type;
        AIAgent* expected;
    };
    // The two grunts at distance 3 tie, and the one made first wins. From x = 7 the far grunt is 1
    // away and the tied one 4, so the answer follows the starting point. No knife agent exists,
    // which gives null rather than another type.
    for (const Case& c : std::vector<Case>{{Vector3(0.0f), AgentType::Undefined, tiedFirst},
                                           {Vector3(0.0f), AgentType::HumanAxe, tiedFirst},
                                           {Vector3(0.0f), AgentType::HumanBow, bowman},
                                           {Vector3(7.0f, 0.0f, 0.0f), AgentType::HumanAxe, far},
                                           {Vector3(0.0f), AgentType::HumanKnife, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(GameUtils::GetClosestHumanEnemy(c.from, c.type), c.expected);
    }
}

TEST_F(GameUtilsAgentsTest, TheClosestCampIsTheNearestThatPassesTheFilter) {
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f)), nullptr);
    Camp* near = MakeCamp("Near", Vector3(2.0f, 0.0f, 0.0f));
    Camp* tied = MakeCamp("Tied", Vector3(-2.0f, 0.0f, 0.0f));
    Camp* far = MakeCamp("Far", Vector3(0.0f, 0.0f, 9.0f));
    // Near and Tied are both 2 away, and the one registered first is returned. Filtering it out
    // brings up the other, and a filter that refuses all camps gives null.
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f)), near);
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f), [near](const Camp& camp) { return &camp != near; }), tied);
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f, 0.0f, 20.0f)), far);
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f), [](const Camp&) { return false; }), nullptr);
    engine::Object::Destroy(&near->sceneObject());
    Tick();
    // Destroying a camp must take it out of the search as well, even though the test doesn't
    // unregister it.
    EXPECT_EQ(GameUtils::GetClosestCamp(Vector3(0.0f)), tied);
}

// Three minions of the squad under the camera rig: a melee one upgraded twice, a ranged and a heavy one at level 1;
// each with a blinker on its look.
constexpr const char* kSquad = R"({"objects": [
    {"id": 1, "name": "Registry", "components": [{"type": "WorldObjectRegistry"}]},
    {"id": 2, "name": "Melee", "transform": {"position": [10, 0, 0]},
     "components": [{"type": "Minion", "fields": {"_agentType": "VexaMelee"}}]},
    {"id": 3, "name": "Look", "parent": 2, "components": [{"type": "Blinker"}]},
    {"id": 4, "name": "Ranged", "transform": {"position": [-10, 0, 0]},
     "components": [{"type": "Minion", "fields": {"_agentType": "VexaRanged"}}]},
    {"id": 5, "name": "Look", "parent": 4, "components": [{"type": "Blinker"}]},
    {"id": 6, "name": "Heavy", "transform": {"position": [0, 0, 10]},
     "components": [{"type": "Minion", "fields": {"_agentType": "Heavy"}}]},
    {"id": 7, "name": "Look", "parent": 6, "components": [{"type": "Blinker"}]}
]})";

// Runs the reveal under the camera rig with a prepared save, because the choice of minion depends
// on the saved levels.
class MinionRevealTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // The save is shared through Instance, so it is reset before the levels are set and again
        // in TearDown; otherwise levels would carry over between tests.
        Save::ResetSave();
        GameProgressSave* progress = Save::Instance().GetData<GameProgressSave>();
        progress->GetBaseSave().GetMinionSave(AgentType::VexaMelee).SetLevel(3);
        progress->GetBaseSave().GetMinionSave(AgentType::VexaRanged).SetLevel(1);
        progress->GetBaseSave().GetMinionSave(AgentType::Heavy).SetLevel(1);
    }
    void TearDown() override {
        Save::ResetSave();
        CameraFixture::TearDown();
    }
    // Gives one flag per minion in the order of squad. Each minion needs a Blinker on itself or a
    // child, as the result is used without a null check.
    static std::vector<bool> Blinking(const std::vector<engine::SceneObject*>& squad) {
        std::vector<bool> out;
        for (engine::SceneObject* minion : squad)
            out.push_back(minion->GetComponentInChildren<Blinker>()->IsBlinking());
        return out;
    }
};

TEST_F(MinionRevealTest, TheLeastUpgradedMinionIsShownForASecondAndTheSquadBlinksOnArrival) {
    InitIdle();
    // Without minions the call must do nothing, rather than send the camera to a missing target.
    GameUtils::ShowAndBlinkMinions();  // no squad yet
    Frames(5);
    EXPECT_FALSE(manager->IsRevealing());

    auto op = LoadScene("Squad", kSquad);
    ASSERT_FALSE(op->failed()) << op->error();
    std::vector<engine::SceneObject*> squad;
    // The scene's first root is the registry, which has no Minion and is left out. The squad is
    // then melee, ranged, heavy, which makes squad[2] the heavy one.
    for (engine::SceneObject* root : op->scene()->GetRootObjects())
        if (root->GetComponent<Minion>() != nullptr) squad.push_back(root);
    ASSERT_EQ(squad.size(), 3u);

    GameUtils::ShowAndBlinkMinions();
    // The heavy one and the ranged one share the lowest level: the later one is shown.
    engine::Transform* shown = &squad[2]->transform();
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Started, shown); }));
    // The camera is still on its way, so no minion blinks yet; on arrival all three start, not
    // just the one shown.
    EXPECT_EQ(Blinking(squad), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(RunUntil([&] { return Reached(CameraRevealState::Arrived, shown); }));
    EXPECT_EQ(Blinking(squad), (std::vector<bool>{true, true, true}));
    // Counts the frames from arrival to the start of the return. About 60 frames are the one
    // second of the stay, with two frames of slack for where the state changes fall.
    const int stay = RunUntil([&] { return Reached(CameraRevealState::Returning, shown); }, 1000).frames();
    EXPECT_NEAR(stay, 60, 2);
    EXPECT_FALSE(BlockerShown());
}

}  // namespace
}  // namespace vexa::test
