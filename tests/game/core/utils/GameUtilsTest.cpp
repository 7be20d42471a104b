/*
 * Checks what GameUtils decides from enum values alone, then the helpers that need scenes,
 * navigation graphs or transforms, and last the conversion of a date to Unix seconds. The first
 * group runs without an engine, while the scene and navigation tests build theirs through a
 * fixture. For navigation, a scene given as JSON text is loaded, its graphs are scanned against
 * the physics colliders, and the resulting Pathfinder is kept for the test. Loading has to come
 * before any question about walkable nodes, which goes through that kept pointer. Some calls are
 * made before loading on purpose, to see that the helpers cope without path-finding.
 */
#include "game/core/utils/GameUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "game/core/utils/DateTimeExtensions.h"
#include "game/core/world/IPointOfInterestProvider.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

using vexa::CurrencyType;
using vexa::GameUtils;

// The three classes are independent answers, not a partition: Meat and Gem are resources without
// being converted ones, and Energy is in no class at all.
TEST(GameUtilsTest, CurrencyClassesFollowTheirValueRanges) {
    struct Case {
        CurrencyType type;
        bool resource, questItem, converted;
    } cases[] = {
        {CurrencyType::Meat, true, false, false},        {CurrencyType::Nails, true, false, true},
        {CurrencyType::CookedMeat, true, false, true},   {CurrencyType::UpgradedMutagen, true, false, true},
        {CurrencyType::Chilli, true, false, true},       {CurrencyType::Coffee, true, false, true},
        {CurrencyType::Gem, true, false, false},         {CurrencyType::PteroKey, false, true, false},
        {CurrencyType::WaterFilter, false, true, false}, {CurrencyType::Energy, false, false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(GameUtils::IsResource(c.type), c.resource);
        EXPECT_EQ(GameUtils::IsQuestItem(c.type), c.questItem);
        EXPECT_EQ(GameUtils::IsConvertedResource(c.type), c.converted);
    }
}

TEST(GameUtilsTest, AgentAndAreaClasses) {
    // Undefined is on neither side: it is not friendly here, and the loop below expects it to be
    // absent from the enemy list.
    EXPECT_FALSE(GameUtils::IsFriendly(vexa::AgentType::Undefined));
    // The number 100 divides the agents: listed enemies lie below it, friendly ones at 100 or
    // above. A new agent type has to be numbered on the right side.
    for (auto t : GameUtils::GetAllEnemyTypes()) {
        EXPECT_NE(t, vexa::AgentType::Undefined);
        EXPECT_LT(static_cast<int>(t), 100);
    }
    auto friendly = GameUtils::FriendlyAgents();
    // An empty list would pass both the loop and the sorted check without testing anything, so the
    // test stops here in that case.
    ASSERT_FALSE(friendly.empty());
    for (auto t : friendly)
        EXPECT_GE(static_cast<int>(t), 100);
    EXPECT_TRUE(std::is_sorted(friendly.begin(), friendly.end()));
    EXPECT_FALSE(GameUtils::IsRaidArea(vexa::AreaType::Raids));         // 13
    EXPECT_TRUE(GameUtils::IsRaidArea(vexa::AreaType::MarshallSwamp));  // 14
    // Bit n of the mask stands for layer n. 0b1000 is 1 << 3, so layer 3 is in it, while layer 2
    // would need 0b0100.
    EXPECT_TRUE(GameUtils::IsInLayerMask(3, engine::LayerMask{0b1000}));
    EXPECT_FALSE(GameUtils::IsInLayerMask(2, engine::LayerMask{0b1000}));
    EXPECT_TRUE(GameUtils::ArrayContains(std::vector<CurrencyType>{CurrencyType::Gem}, CurrencyType::Gem));
}

TEST(GameUtilsTest, TextsAndSceneNames) {
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Meat), "<sprite=2>");
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Mutagen), "<sprite=0>");
    EXPECT_EQ(GameUtils::GetCurrencyText(CurrencyType::Wood), "<sprite=5>");
    // Indices count from 0 and the names from 1 with two digits, so index 2 gives "__Raid_03".
    // That is the last one; an index on either side of the range gives an empty name.
    const std::pair<int, const char*> raids[] = {
        {0, "__Raid_01"}, {1, "__Raid_02"}, {2, "__Raid_03"}, {3, ""}, {-1, ""}};
    for (auto& [index, name] : raids)
        EXPECT_EQ(GameUtils::GetRaidSceneNameByIndex(index), name) << index;
}

using GameUtilsSceneTest = vexa::test::EngineFixture;

TEST_F(GameUtilsSceneTest, TheOwnerOfAnObjectIsTheSceneItIsIn) {
    // The position in this list is the build index, so 0 to 2 are valid below and 3 is the first
    // one past the end.
    engine::SceneManager::SetBuildList({"__StartupScene", "__VexaBase", "__Raid_05"});
    EXPECT_FALSE(GameUtils::IsSceneInBuild(""));
    // The name is found without the leading underscores that it carries in the list.
    EXPECT_TRUE(GameUtils::IsSceneInBuild("VexaBase"));
    EXPECT_FALSE(GameUtils::IsSceneInBuild("__Raid_02"));
    EXPECT_TRUE(GameUtils::IsSceneInBuild(2));
    EXPECT_FALSE(GameUtils::IsSceneInBuild(3));
    EXPECT_FALSE(GameUtils::IsSceneInBuild(-1));
    struct Case {
        const char* scene;
        vexa::ObjectOwner owner;
    } cases[] = {{"__VexaBase", vexa::ObjectOwner::Base},
                 {"__Raid_05", vexa::ObjectOwner::Raid},
                 {"__StartupScene", vexa::ObjectOwner::Invalid}};
    for (auto& c : cases) {
        // The scene is made active before anything is created, so that the new objects land in it
        // and not in the scene of the previous case.
        engine::SceneManager::SetActiveScene(engine::Engine::Instance().scenes().CreateScene(c.scene, -1));
        auto* o = engine::SceneObject::Create("thing");
        auto* child = engine::SceneObject::Create("part", &o->transform());
        // The child is asked, not the root, and the object names are the same in each case, so the
        // answer can only come from the scene.
        EXPECT_EQ(GameUtils::GetObjectOwner(*child), c.owner) << c.scene;
    }
    // The build list is static and would outlive this test, so it is emptied again.
    engine::SceneManager::SetBuildList({});
}

// Two graphs over a flat ground, the second name given twice: the first of a name is the one found.
constexpr const char* kNavigationScene = R"({"objects": [
    {"id": 1, "name": "Navigation", "components": [{"type": "Pathfinder", "fields": {"graphs": [
        {"name": "World", "width": 20, "depth": 20, "minHeight": -2, "maxHeight": 4, "groundMask": 1,
         "obstacleMask": 256, "collisionDiameter": 0.8},
        {"name": "Swamp", "width": 10, "depth": 10, "minHeight": -2, "maxHeight": 4, "groundMask": 1,
         "obstacleMask": 256, "collisionDiameter": 0.8},
        {"name": "Swamp", "width": 4, "depth": 4, "minHeight": -2, "maxHeight": 4, "groundMask": 1,
         "obstacleMask": 256, "collisionDiameter": 0.8}]}}]},
    {"id": 2, "name": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]}
]})";

class GameUtilsNavigationTest : public vexa::test::ContentFixture {
protected:
    // The scan world is set before the scene is loaded and scanned, because the graphs learn about
    // ground and obstacles through it. Scan is called outright, so the nodes are ready when this
    // returns and no frame has to pass.
    void LoadNavigation() {
        engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
        auto op = LoadScene("World", kNavigationScene);
        ASSERT_FALSE(op->failed()) << op->error();
        pathfinder = engine::Pathfinder::Instance();
        ASSERT_NE(pathfinder, nullptr);
        pathfinder->Scan();
    }
    // The ground box is centred at y -0.5 and is 1 high, so its top is at y 0, the height asked
    // here. A place without any node also counts as not walkable, so a test that expects false
    // should first have seen true at the same place.
    bool Walkable(float x, float z) const {
        const engine::NearestNode node = pathfinder->GetNearest(engine::Vector3(x, 0.0f, z));
        return node.found() && node.graph->node(node.node).walkable;
    }
    engine::Pathfinder* pathfinder = nullptr;
};

// Graphs keep the order of the scene text: index 1 is the 10 by 10 "Swamp" and index 2 the 4 by 4
// one that must not be found. The match is exact, so "swamp" in lower case finds neither.
TEST_F(GameUtilsNavigationTest, AGraphIsFoundByItsNameTheFirstOfANameWinning) {
    EXPECT_EQ(GameUtils::GetNavGraphByName("World"), nullptr);  // no path-finding yet
    LoadNavigation();
    ASSERT_EQ(pathfinder->graphs().size(), 3u);
    EXPECT_EQ(GameUtils::GetNavGraphByName("World"), pathfinder->graphs()[0].get());
    EXPECT_EQ(GameUtils::GetNavGraphByName("Swamp"), pathfinder->graphs()[1].get());
    EXPECT_EQ(GameUtils::GetNavGraphByName("swamp"), nullptr);
    EXPECT_EQ(GameUtils::GetNavGraphByName(""), nullptr);
}

TEST_F(GameUtilsNavigationTest, TheNodesOverTheBoundsCloseAtOnceAndTheOthersStayOpen) {
    // With no Pathfinder loaded the call has nothing to update and must simply return.
    GameUtils::UpdateUnwalkableBounds(engine::Bounds{engine::Vector3(0.0f), engine::Vector3(1.0f)});  // none yet
    LoadNavigation();
    ASSERT_TRUE(Walkable(3.0f, 3.0f));
    ASSERT_TRUE(Walkable(-6.0f, -6.0f));
    // The box lies around (3, 0, 3), 9 units away on both axes from the second place probed, which
    // must therefore stay open.
    GameUtils::UpdateUnwalkableBounds(
        engine::Bounds{engine::Vector3(3.0f, 0.0f, 3.0f), engine::Vector3(1.0f, 1.0f, 1.0f)});
    EXPECT_FALSE(Walkable(3.0f, 3.0f));
    EXPECT_TRUE(Walkable(-6.0f, -6.0f));
    // No frame has run since the update, so an empty queue shows that it was applied inside the
    // call and not left for later.
    EXPECT_EQ(pathfinder->queuedGraphUpdates(), 0);
}

TEST_F(GameUtilsNavigationTest, AnIdleAgentStaysWhereTheReferenceStoodOrWandersOneToTwoUnitsAroundIt) {
    engine::SceneObject* reference = engine::SceneObject::Create("Spawn");
    const engine::Vector3 spawn(4.0f, 1.0f, -2.0f);
    // The position is set before the providers are made, because they take the spawn point at
    // creation and do not follow the reference afterwards.
    reference->transform().SetPosition(spawn);

    auto stay = GameUtils::CreateLocationProvider(vexa::GoToType::StayAtSpawn, reference->transform());
    auto wander = GameUtils::CreateLocationProvider(vexa::GoToType::RandomAroundSpawn, reference->transform());
    ASSERT_NE(stay, nullptr);
    ASSERT_NE(wander, nullptr);
    // The reference moving on later moves neither.
    reference->transform().SetPosition(engine::Vector3(-10.0f, 0.0f, 10.0f));
    EXPECT_EQ(stay->GetPointOfInterest(), spawn);
    // Asked twice, since the answer must not change from one call to the next.
    EXPECT_EQ(stay->GetPointOfInterest(), spawn);
    // Counts the points that differ from the one before. The first always counts if it keeps the
    // distance of 1 from the spawn, and the limit of 40 in 50 leaves room for a few repeats.
    int distinct = 0;
    engine::Vector3 previous = spawn;
    for (int i = 0; i < 50; ++i) {
        const engine::Vector3 point = wander->GetPointOfInterest();
        const float dx = point.x - spawn.x;
        const float dz = point.z - spawn.z;
        // The distance is measured in the ground plane only; the height must stay at the spawn's
        // 1. The small tolerances absorb float rounding at the rims of the ring.
        const float radius = std::sqrt(dx * dx + dz * dz);
        EXPECT_GE(radius, 1.0f - 1e-4f);
        EXPECT_LE(radius, 2.0f + 1e-4f);
        EXPECT_NEAR(point.y, spawn.y, 1e-4f);
        distinct += point != previous ? 1 : 0;
        previous = point;
    }
    EXPECT_GT(distinct, 40);
}

TEST(DateTimeExtensionsTest, UnixSecondsOfADate) {
    // Midnight of 29 February 2024 UTC is 1709164800. Adding 12 hours (43200), 30 minutes (1800)
    // and 15 seconds gives 1709209815, and the 0.9 does not round it up.
    vexa::DateTime d{2024, 2, 29, 12, 30, 15, 0.9, vexa::DateTime::Kind::Local};
    EXPECT_EQ(vexa::DateTimeExtensions::ToUnixTimeStamp(d), 1709209815);  // read as UTC, fraction dropped
    // Only the kind changes, and the expected number stays the same: the kind does not shift the
    // result.
    d.kind = vexa::DateTime::Kind::Utc;
    EXPECT_EQ(vexa::DateTimeExtensions::ToUnixSeconds(d), 1709209815);
}

}  // namespace
