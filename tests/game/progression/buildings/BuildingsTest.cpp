// Buildings by type: registration and removal, where their level is kept, the order of a level-up, exact-type action
// lookups and the level looks.
#include "game/progression/buildings/Building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/utils/GameUtils.h"
#include "game/core/utils/IBuildingProvider.h"
#include "game/progression/buildings/BuildingManager.h"
#include "game/progression/buildings/UpgradeAiPowerAction.h"
#include "game/progression/buildings/VisualSwapper.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// Two altars (the first to wake wins), the second with three level models and two AI-power actions.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Altar", "components": [{"type": "Building", "fields": {"_type": "AiAltar"}}]},
    {"id": 2, "name": "SecondAltar", "components": [
        {"type": "Building", "fields": {"_type": "AiAltar", "_visualSwapper": {"object": 2, "component": "VisualSwapper"},
            "_actions": [{"object": 6, "component": "UpgradeAiPowerAction"}, {"object": 7, "component": "UpgradeAiPowerAction"}]}},
        {"type": "VisualSwapper", "fields": {"_visualsHolder": {"object": 3},
            "_visualIndexProvider": {"object": 2, "component": "Building"}}}]},
    {"id": 3, "name": "Models", "parent": 2},
    {"id": 31, "name": "Level0", "parent": 3}, {"id": 32, "name": "Level1", "parent": 3},
    {"id": 33, "name": "Level2", "parent": 3},
    {"id": 6, "name": "FireAi", "components": [{"type": "UpgradeAiPowerAction", "fields": {"_uid": "fire"}}]},
    {"id": 7, "name": "IceAi", "components": [{"type": "UpgradeAiPowerAction", "fields": {"_uid": "ice"}}]}
]})";

class BuildingsTest : public BuildingFixture {};

TEST_F(BuildingsTest, TheFirstBuildingOfATypeIsRegisteredAndOutlivesAnotherOfItsType) {
    auto roots = StartRun(kScene);
    Building* first = roots[0]->GetComponent<Building>();
    Building* second = roots[1]->GetComponent<Building>();
    EXPECT_EQ(BuildingManager::GetBuilding(BuildingType::AiAltar), first);
    // The second altar does not hold the type's entry, so its removal must leave the first one's
    // in place. Destroy is deferred, hence the tick before looking.
    engine::Object::Destroy(roots[1]);
    Tick();
    EXPECT_EQ(BuildingManager::GetBuilding(BuildingType::AiAltar), first);
    (void)second;
    engine::Object::Destroy(roots[0]);
    Tick();
    // Once the holder itself is gone the lookup gives null instead of a dead pointer, and no entry
    // stays behind in the full list.
    EXPECT_EQ(BuildingManager::GetBuilding(BuildingType::AiAltar), nullptr);
    EXPECT_TRUE(BuildingManager::GetAllBuildings().empty());
}

TEST_F(BuildingsTest, TheToolboxFindsTheRegisteredBuildingOfAStatUntilItIsGone) {
    auto roots = StartRun(kScene);
    EXPECT_EQ(GameUtils::GetDeviceForPlayerStat(PlayerStat::AiPower), roots[0]->GetComponent<Building>());
    // The scene has no building for this stat, so the lookup answers null rather than falling back
    // to the altar.
    EXPECT_EQ(GameUtils::GetDeviceForPlayerStat(PlayerStat::Evolution), nullptr);
    // Both altars go before the same tick, so the lookup below can find neither of them.
    engine::Object::Destroy(roots[0]);
    engine::Object::Destroy(roots[1]);
    Tick();
    EXPECT_EQ(GameUtils::GetDeviceForPlayerStat(PlayerStat::AiPower), nullptr);
    // The provider behind the lookup goes away too once no building is left.
    EXPECT_EQ(IBuildingProvider::Instance(), nullptr);
}

TEST_F(BuildingsTest, TheLevelLivesInTheRecordOfItsSceneAndNowhereOutsideTheBaseAndRaids) {
    struct Case {
        std::string scene;
        bool stored;
    };
    // The base and raid scenes keep the level over a restart, while the third scene starts again
    // at 0.
    for (const Case& c : std::vector<Case>{{"__VexaBase", true}, {"__Raid_02", true}, {"Playground", false}}) {
        SCOPED_TRACE(c.scene);
        // Progress is wiped for each case; otherwise the level 1 saved by the base case would
        // still be in the base record when the raid case checks that it is absent.
        Progress() = GameProgressSave();
        StartRun(kScene, c.scene);
        BuildingManager::GetBuilding(BuildingType::AiAltar)->LevelUp();
        // The restart replaces the scene, so the building is taken from the new roots and its
        // level can come from nothing but the save.
        auto roots = Restart();
        EXPECT_EQ(roots[0]->GetComponent<Building>()->Level(), c.stored ? 1 : 0);
        const VexaBaseSave& base = Progress().GetBaseSave();
        // The key is tested before at(), which throws on a missing one: outside the base scene the
        // record may not exist.
        const bool inBase = base.BuildingSaves().contains(BuildingType::AiAltar) &&
                            base.BuildingSaves().at(BuildingType::AiAltar).Level() == 1;
        // For the raid scene the level is 1 after the restart and yet not in the base record,
        // which shows that it is kept in a record of its own.
        EXPECT_EQ(inBase, c.scene == "__VexaBase");
    }
}

TEST_F(BuildingsTest, ALevelUpIsAnnouncedBeforeTheActionsAreRefreshed) {
    // The table has a single row, so one level-up uses it up. It is written before the scene loads
    // because the action refers to it by path.
    Write("assets/bridge.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [], "duration": 10}]}})");
    auto roots = StartRun(R"({"objects": [
        {"id": 1, "name": "Bridge", "components": [{"type": "Building", "fields": {"_type": "BridgeSwamp",
            "_actions": [{"object": 2, "component": "BuildingConstructionAction"}]}}]},
        {"id": 2, "name": "Build", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "b",
            "_playVfxOnComplete": false, "actionRequirementData": {"asset": "assets/bridge.json"}}}]}]})");
    Building* bridge = roots[0]->GetComponent<Building>();
    BuildingAction* build = bridge->GetAllActions()[0].Get();
    // The starting state matters for the log below: it is the state the action must still have
    // when the level is announced.
    ASSERT_EQ(build->CurrentState(), BuildingAction::State::Default);
    std::vector<std::string> log;
    // The callback reads the building and the action at the moment of the call, so the log shows
    // how far each had got, not just that the event fired.
    bridge->LevelledUp.Add(this, [&](int level) {
        log.push_back("levelled " + std::to_string(level) + " at " + std::to_string(bridge->Level()) + ", action " +
                      std::to_string(static_cast<int>(build->CurrentState())));
    });
    build->StateChanged.Add(this, [&](BuildingAction* a) {
        log.push_back("action " + std::to_string(static_cast<int>(a->CurrentState())));
    });
    // Its only level built: the construction is over for good.
    bridge->LevelUp();
    // The Default state asserted above prints as 1. The first entry therefore has the new level
    // already in place with the action untouched, and the second has the action moving to state 0
    // afterwards. Refreshing the actions first would swap the entries.
    EXPECT_EQ(log, (std::vector<std::string>{"levelled 1 at 1, action 1", "action 0"}));
}

TEST_F(BuildingsTest, ActionsAreFoundByTheirExactTypeInOrder) {
    auto roots = StartRun(kScene);
    Building* altar = roots[1]->GetComponent<Building>();
    ASSERT_NE(altar->TryGetBuildingAction<UpgradeAiPowerAction>(), nullptr);
    // Two actions match the type; the single lookup returns the one listed first in the building's
    // _actions.
    EXPECT_EQ(altar->TryGetBuildingAction<UpgradeAiPowerAction>()->Uid(), "fire");
    const auto all = altar->TryGetBuildingActions<UpgradeAiPowerAction>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->Uid(), "ice");
    // The base class is not the exact type of either.
    EXPECT_EQ(altar->TryGetBuildingAction<BuildingAction>(), nullptr);
    // Each action keeps its own record in its building's record, under its uid.
    EXPECT_EQ(Progress().GetBaseSave().GetBuildingSave(BuildingType::AiAltar).ActionSaves().size(), 2u);
}

TEST_F(BuildingsTest, TheLevelLookIsClampedIntoTheModelsAndAdditiveShowsEveryModelUpToIt) {
    auto roots = StartRun(kScene);
    VisualSwapper* swapper = roots[1]->GetComponent<VisualSwapper>();
    struct Case {
        int index;
        std::string exclusive;
        std::string additive;
    };
    // One digit stands for each model in child order, 1 when it is active. With three models,
    // index 5 is clamped to 2 and gives 001, or 111 when additive; -1 is clamped to 0 and gives
    // 100 both ways.
    const std::vector<Case> cases = {{5, "001", "111"}, {-1, "100", "100"}, {1, "010", "110"}, {0, "100", "100"}};
    // The swapper is captured by reference, so the same helper reads the models of the second
    // scene once the variable is reassigned.
    auto shown = [&] {
        std::string s;
        for (engine::Transform* child : swapper->GetVisualsHolder()->children())
            s += child->sceneObject().activeSelf() ? "1" : "0";
        return s;
    };
    // The cases run on one swapper without a reset, so each also checks that models shown by the
    // previous one are hidden: going from 5 to -1 must turn 001 into 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        swapper->SetVisual(c.index);
        EXPECT_EQ(shown(), c.exclusive);
    }
    // The same models, additive.
    auto additive = StartRun(
        std::string(kScene).replace(std::string(kScene).find("\"_visualsHolder\""), 0, "\"_additive\": true, "));
    // The zero-length replace above inserts the additive flag ahead of the holder field and leaves
    // the rest of the scene as it was. The old swapper went with the old scene, so it is fetched
    // again.
    swapper = additive[1]->GetComponent<VisualSwapper>();
    // Additive mode has to hide as well: after index 5 shows 111, index -1 must bring it back to
    // 100.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        swapper->SetVisual(c.index);
        EXPECT_EQ(shown(), c.additive);
    }
}

TEST_F(BuildingsTest, ASwapperWhoseBuildingIsDestroyedKeepsItsLookAndLetsGoQuietly) {
    auto roots = StartRun(kScene);
    VisualSwapper* swapper = roots[1]->GetComponent<VisualSwapper>();
    engine::SceneObject* shown = swapper->GetActiveVisual();
    ASSERT_NE(shown, nullptr);
    // This destroys the Building component alone. Its object, the swapper and the models stay,
    // which leaves the swapper with an index provider that no longer exists.
    engine::Object::Destroy(roots[1]->GetComponent<Building>());
    Tick();
    swapper->Init();  // nothing left to follow
    EXPECT_EQ(swapper->GetActiveVisual(), shown);
    // The swapper is torn down after the building it followed, so its cleanup has to cope with
    // that building being gone.
    engine::Object::Destroy(swapper);
    Tick();
    EXPECT_EQ(roots[1]->GetComponent<VisualSwapper>(), nullptr);
}

}  // namespace
}  // namespace vexa::test

namespace vexa::test {
namespace {

TEST_F(BuildingsTest, ALevelUpRebuildsTheWalkableSpaceOverEveryModelsColliders) {
    auto roots = StartRun(R"({"objects": [
        {"id": 1, "name": "Navigation", "components": [{"type": "Pathfinder"}]},
        {"id": 2, "name": "Bridge", "components": [
            {"type": "Building", "fields": {"_type": "Bridge2", "_visualSwapper": {"object": 2, "component": "VisualSwapper"}}},
            {"type": "VisualSwapper", "fields": {"_visualsHolder": {"object": 3},
                "_visualIndexProvider": {"object": 2, "component": "Building"}}}]},
        {"id": 3, "name": "Models", "parent": 2},
        {"id": 4, "name": "Broken", "parent": 3, "components": [{"type": "BoxCollider"}]},
        {"id": 5, "name": "Built", "parent": 3, "transform": {"position": [10, 0, 0]},
            "components": [{"type": "BoxCollider"}]}]})");
    engine::Pathfinder* pathfinder = roots[0]->GetComponent<engine::Pathfinder>();
    ASSERT_NE(pathfinder, nullptr);
    // Loading the scene may already have queued updates, so the test compares against this count
    // instead of zero.
    const int before = pathfinder->queuedGraphUpdates();
    roots[1]->GetComponent<Building>()->LevelUp();
    // Two models have colliders, but the level-up queues a single update, not one for each model.
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), before + 1);
}

}  // namespace
}  // namespace vexa::test
