// The squad manager in a small base: the minions it hears of, where it sends them (their spots, or the player while a
// quest or a hunt brings them along), the fan behind the player it teleports them into and the minions it places at
// the nest when the game starts.
#include "game/progression/nest/MinionManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/bt/BehaviorTree.h"
#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/minions/MinionLocationFinderModule.h"
#include "game/actors/minions/MinionTeleportSpot.h"
#include "game/actors/player/Player.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/config/Quest.h"
#include "game/core/level/HuntState.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/QuestSave.h"
#include "game/progression/nest/MinionSpot.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestProcessor.h"
#include "tests/game/core/level/TestLevel.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// The root repeats an empty sequence for ever, so the tree gives no orders of its own and a test
// sees only what the manager wrote. The variables are declared because FollowDistance reads
// c_FollowDistance back as a float.
constexpr const char* kTree = R"({"variables": [
    {"name": "c_Agent", "type": "Object"}, {"name": "c_EnemyLayer", "type": "Int"},
    {"name": "c_AIPathfinder", "type": "Object"}, {"name": "c_LocationModule", "type": "Object"},
    {"name": "c_FollowDistance", "type": "Float"}],
    "root": {"kind": "Repeater", "forever": true, "child": {"kind": "Sequence", "children": []}}})";

// A minion of TYPE: a body half a unit wide on the ground, its tree, its walker, its location finder and its legs.
constexpr const char* kMinion = R"({"objects": [{"id": 1, "name": "TYPE", "components": [
    {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/Squad.json"}},
    {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1, "center": {"x": 0, "y": 0.5, "z": 0}}},
    {"type": "AgentPathFollower"},
    {"type": "LocalAvoidance"},
    {"type": "MinionLocationFinderModule"},
    {"type": "Minion", "fields": {"_agentType": "TYPE", "_stats": {"asset": "assets/MinionStats.json"},
        "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
        "_collider": {"object": 1, "component": "CapsuleCollider"}}}]},
    {"id": 2, "name": "Legs", "parent": 1, "components": [{"type": "AgentMovementComponent", "fields": {
        "_pathfinder": {"object": 1, "component": "AgentPathFollower"},
        "_rvoController": {"object": 1, "component": "LocalAvoidance"},
        "_locationModule": {"object": 1, "component": "MinionLocationFinderModule"}}}]}]})";

// A 20 x 20 base around the origin. The south wall (layer 8, an obstacle of the grid) runs along z = -4..-3; a crate
// (layer 13, which the grid does not see) stands at (3, 0, 3). The nest is at (-5, 0, 5); the melee minion's spot
// has a before-raid post (6, 0, 6) and an after-raid post (-6, 0, -1).
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Navigation", "components": [{"type": "Pathfinder", "fields": {"graphs": [
        {"name": "Ground", "width": 20, "depth": 20, "center": {"x": 0, "y": 0, "z": 0}, "minHeight": -2,
         "maxHeight": 4, "groundMask": 1, "obstacleMask": 256, "collisionDiameter": 0.8}]}}]},
    {"id": 2, "name": "Ground", "transform": {"position": [0, -0.5, 0]},
     "components": [{"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 1, "z": 20}}}]},
    {"id": 3, "name": "Wall", "layer": 8, "transform": {"position": [0, 0, -3.5]}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 20, "y": 2, "z": 1}, "center": {"x": 0, "y": 1, "z": 0}}}]},
    {"id": 4, "name": "Crate", "layer": 13, "transform": {"position": [3, 0, 3]}, "components": [
        {"type": "BoxCollider", "fields": {"size": {"x": 1.2, "y": 1.2, "z": 1.2}, "center": {"x": 0, "y": 0.6, "z": 0}}}]},
    {"id": 5, "name": "Nest", "transform": {"position": [-5, 0, 5]}, "components": [{"type": "Nest"}]},
    {"id": 6, "name": "Squad", "components": [{"type": "MinionManager", "fields": {
        "_nest": {"object": 5, "component": "Nest"},
        "_minionSpots": {"VexaMelee": {"object": 7, "component": "MinionSpot"}},
        "_teleportDistance": 3, "_teleportAngleSize": 90}}]},
    {"id": 7, "name": "MeleeSpot", "components": [{"type": "MinionSpot", "fields": {
        "_beforeRaidUnlocked": {"object": 8}, "_afterRaidUnlocked": {"object": 9}}}]},
    {"id": 8, "name": "BeforeRaid", "parent": 7, "transform": {"position": [6, 0, 6]}},
    {"id": 9, "name": "AfterRaid", "parent": 7, "transform": {"position": [-6, 0, -1]}}]})";

// A quest of the chain that may bring the squad along.
class SquadQuest : public Quest {
public:
    // The two fields are inherited from Quest, and a derived class can't name them in its
    // initializer list, so they are set in the body rather than loaded from an asset.
    SquadQuest(const std::string& id, bool bringMinions) {
        _id = id;
        _bringMinions = bringMinions;
    }
};

// A processor with no behaviour, so that a test can raise QuestStarted and QuestClaimed by hand
// and nothing else happens. It is built on references to a quest and a save, which the tests
// declare before it so that they outlive it.
class SquadQuestProcessor : public QuestProcessor {
public:
    SquadQuestProcessor(const vexa::Quest& quest, QuestSave& save) : QuestProcessor(quest, save) {}
    void OnQuestSelection() override {}
    engine::Transform* GetTarget() const override { return nullptr; }
};

float FollowDistance(Minion& minion) {
    // The variable must exist in the minion's tree and hold a float, as kTree declares it. A
    // minion built on a tree without it can't be asked.
    return std::get<float>(minion.BehaviorTree()->GetVariable("c_FollowDistance")->value());
}

float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    // Height is left out, so a minion standing slightly above or below the wanted point still
    // counts as being there.
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The work is split in two. SetUp writes the content and makes the level and the player, and
// StartBase loads the scene that holds the manager. Between the two a test can put in place
// whatever must exist before the manager does, such as a running quest.
class MinionManagerTest : public BuildingFixture {
protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        // Set before any scene loads, because StartBase scans the grid and the scan has to see the
        // physics colliders of the ground and the wall.
        engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
        Write("trees/Squad.json", kTree);
        Write("assets/MinionStats.json",
              R"({"type": "AgentStats", "fields": {"_statsMap": {"Health": 40, "Speed": 2}}})");
        std::string units = R"({"type": "UnitsDatabase", "fields": {"_agents": {)";
        for (const char* type : {"VexaMelee", "VexaRanged", "Heavy"}) {
            std::string text = kMinion;
            // Each search starts again from the front and ends because no type name contains TYPE
            // itself. Two places change in each copy, the object's name and _agentType; the
            // lower-case "type" keys don't match.
            for (std::size_t at = text.find("TYPE"); at != std::string::npos; at = text.find("TYPE"))
                text.replace(at, 4, type);
            Write(std::string("templates/") + type + ".json", text);
            // A comma goes before each entry but the first: the text ends in '{' only before
            // anything is added, and in '}' after each entry.
            units += std::string(units.back() == '{' ? "" : ", ") + "\"" + type + "\": {\"template\": \"templates/" +
                     type + ".json\"}";
        }
        // The three braces close _agents, fields and the root object, which the opening text left
        // open.
        Write("assets/Units.json", units + "}}}");
        // The chain's first quest brings the squad along until ten metal are picked up.
        Write("assets/Quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
            {"$type": "HaveResourcesQuest", "_id": "bring", "_type": "Metal", "_requirement": 10,
             "_bringMinions": true}]}})");
        Write("assets/Resources.json", R"({"type": "GameResources", "fields": {
            "_unitsDatabase": {"asset": "assets/Units.json"}, "_questsDatabase": {"asset": "assets/Quests.json"}}})");
        // The files named by the resources are written above, before this load, so that the
        // references can be resolved. If the load fails, the ASSERT leaves SetUp before the level
        // and the player are made.
        auto resources = engine::Assets::Load<GameResources>("assets/Resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        level = engine::SceneObject::Create("Level")->AddComponent<TestLevel>();
        services->level = level;
        player = engine::SceneObject::Create("Player")->AddComponent<Player>();
        level->player = engine::Ref<Player>(player);
    }

    void TearDown() override {
        // These are reached through static calls, so what one test leaves in them would still be
        // there when the next one starts.
        MinionEvents::ResetForTests();
        HuntState::ResetForTests();
        BuildingFixture::TearDown();
    }

    // The base loaded with the types unlocked and the nest at the level; the grid scanned.
    void StartBase(int nestLevel, std::vector<AgentType> unlocked) {
        // Unlocks and nest level go into the save before the scene loads, because the manager
        // places the unlocked minions when the game starts. Set afterwards, they would come too
        // late for that placement.
        for (AgentType type : unlocked)
            Progress().GetBaseSave().UnlockMinion(type);
        Progress().GetBaseSave().SetNestLevel(nestLevel);
        // Next to the scene of the level and the player, as the level loads the base.
        auto op = LoadScene("__VexaBase", kScene);
        ASSERT_FALSE(op->failed()) << op->error();
        Frames(2);
        // The pathfinder is a component of the scene just loaded, so the scan can't come earlier.
        // Places for teleported minions are checked against this grid, and the scan must therefore
        // precede any move to the player.
        engine::Pathfinder::Instance()->Scan();
        manager = engine::FindObjectOfType<MinionManager>();
        ASSERT_NE(manager, nullptr);
    }

    Minion* Make(AgentType type, engine::Vector3 at) {
        // Yields null when the created agent is not a Minion or none was made, which is why the
        // tests check the result before using it. The quaternion is the identity, w first.
        return dynamic_cast<Minion*>(AIAgent::Create(type, at, engine::Quaternion(1, 0, 0, 0)));
    }

    void PlacePlayer(engine::Vector3 at, engine::Vector3 forward) {
        player->transform().SetPosition(at);
        // Only the yaw is taken from the direction, and its length doesn't matter. Forward (0, 0,
        // 1) gives 0 degrees, and (-1, 0, -1) gives atan2(-1, -1), which is -135 degrees.
        player->transform().SetRotation(
            engine::math::Euler({0.0f, glm::degrees(std::atan2(forward.x, forward.z)), 0.0f}));
    }

    TestLevel* level = nullptr;
    Player* player = nullptr;
    // Null until StartBase has run; the level and the player are there from SetUp on.
    MinionManager* manager = nullptr;
};

TEST_F(MinionManagerTest, EveryMinionMadeInTheSceneIsListedInOrderAndKeptWhenItDies) {
    StartBase(0, {});
    // The ranged minion is made first on purpose for the check below: the list must follow the
    // order of creation, not that of the types.
    Minion* first = Make(AgentType::VexaRanged, {1, 0, 1});
    Minion* second = Make(AgentType::VexaMelee, {2, 0, 1});
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    first->TakeDamage(AttackInfo(first->CurrentHealth(), nullptr));
    EXPECT_FALSE(first->IsAlive());
    EXPECT_EQ(manager->ActiveMinions(), (std::vector<Minion*>{first, second}));
    // Made while the squad stays home: they stand right on their spots.
    EXPECT_FLOAT_EQ(FollowDistance(*second), MinionManager::kWaitingDistance);
}

TEST_F(MinionManagerTest, OverlappingRequestsKeepTheSquadFollowingUntilEachIsClosed) {
    StartBase(0, {});
    Minion* minion = Make(AgentType::VexaMelee, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    QuestSave save;
    SquadQuest bringing("bring", true);
    SquadQuest plain("plain", false);
    SquadQuestProcessor quest(bringing, save);
    // Its quest doesn't bring minions, so its start must leave the squad at home.
    SquadQuestProcessor other(plain, save);
    std::vector<float> distances;
    // Reads the distance from the minion's own tree, which shows that the manager's state has
    // reached the minion and not only the manager.
    const auto note = [&] { distances.push_back(FollowDistance(*minion)); };

    QuestManager::QuestStarted.Raise(&other);
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
    QuestManager::QuestStarted.Raise(&quest);
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    note();
    HuntState::HuntEntered.Raise();
    note();
    QuestManager::QuestClaimed.Raise(&quest);
    // The hunt's request still stands.
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    note();
    HuntState::HuntExited.Raise();
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
    note();
    // One entry after each step: quest started, hunt entered, quest claimed, hunt left. The
    // distance stays at 2 while at least one request is open and drops to 0.01 with the last one.
    EXPECT_EQ(distances, (std::vector<float>{2.0f, 2.0f, 2.0f, 0.01f}));
}

// This is what rules out a plain counter. The three closings at the start would take it to -3, and
// the hunt and the quest would then raise it only to -1, so the squad would stay at home with two
// requests open.
TEST_F(MinionManagerTest, AClosingThatWasNeverOpenedCancelsNoOtherRequest) {
    StartBase(0, {});
    QuestSave save;
    SquadQuest bringing("bring", true);
    SquadQuestProcessor quest(bringing, save);
    // A claim without a start, and a hunt left twice: none of them opened anything.
    QuestManager::QuestClaimed.Raise(&quest);
    HuntState::HuntExited.Raise();
    // The name stands for a source that never added a request, so removing it must change nothing.
    manager->RemoveFollowPlayerRequest("stage:never-started");
    HuntState::HuntEntered.Raise();
    QuestManager::QuestStarted.Raise(&quest);
    HuntState::HuntExited.Raise();
    // The first exit closes the hunt's request and this one finds nothing to close. The quest's
    // request is the only one left, and it must survive.
    HuntState::HuntExited.Raise();
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    // A source opened twice counts once.
    QuestManager::QuestStarted.Raise(&quest);
    // One claim must be enough although the start was raised twice, since both starts belong to
    // the same source.
    QuestManager::QuestClaimed.Raise(&quest);
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
    EXPECT_FALSE(MinionManager::ShouldFollowPlayer());
}

// No manager exists when this quest starts, so it can't have heard QuestStarted. It has to find
// the running quest for itself when the base loads.
TEST_F(MinionManagerTest, AQuestThatStartedBeforeTheBaseLoadedStillBringsTheSquadUntilItIsClaimed) {
    auto* quests = engine::SceneObject::Create("Quests")->AddComponent<QuestManager>();
    quests->Init(nullptr, *Save::Instance().GetData<QuestSave>());
    quests->StartGame();
    // Gives the quest manager frames in which to take up the first quest. Nothing here grants the
    // ten metal, so the quest is still unfinished when the base loads.
    Frames(3);
    ASSERT_NE(quests->CurrentQuest(), nullptr);
    // Must come before StartBase, so that the level already leads to the quests when the squad
    // manager starts.
    level->quests = engine::Ref<QuestManager>(quests);
    StartBase(0, {});
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    // The claim comes from the same processor the quest manager holds. It must close a request
    // that was opened without a start event, so both ways of opening have to name the source
    // alike.
    QuestManager::QuestClaimed.Raise(quests->CurrentQuest());
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
}

TEST_F(MinionManagerTest, ClosingARequestHealsTheSquad) {
    StartBase(0, {});
    Minion* minion = Make(AgentType::VexaMelee, {1, 0, 1});
    ASSERT_NE(minion, nullptr);
    HuntState::HuntEntered.Raise();
    // With 40 health from the stats, a hit of 15 leaves 25: wounded but alive, so the test is
    // about healing and not revival. The ASSERT below makes sure there is something to heal.
    minion->TakeDamage(AttackInfo(15, nullptr));
    ASSERT_LT(minion->CurrentHealth(), minion->MaxHealth());
    HuntState::HuntExited.Raise();
    EXPECT_EQ(minion->CurrentHealth(), minion->MaxHealth());
}

TEST_F(MinionManagerTest, MinionsGoToThePlayerWhileFollowingElseToTheirSpotOrTheOrigin) {
    StartBase(0, {});
    PlacePlayer({2, 0, -1}, {0, 0, 1});
    Minion* melee = Make(AgentType::VexaMelee, {1, 0, 1});
    ASSERT_NE(melee, nullptr);
    auto* finder = melee->sceneObject().GetComponent<MinionLocationFinderModule>();
    ASSERT_NE(finder, nullptr);
    struct Case {
        const char* what;
        bool following;
        int raidIndex;
        AgentType type;
        engine::Vector3 expected;
    };
    // Raid index -1 means no raid is open yet and 0 means one is. Only the melee type has a spot
    // in the scene, so the ranged cases cover the fallback to the origin. They ask by type alone,
    // with no ranged minion made.
    const Case cases[] = {
        {"waiting, no raid yet", false, -1, AgentType::VexaMelee, {6, 0, 6}},
        {"waiting, a raid open", false, 0, AgentType::VexaMelee, {-6, 0, -1}},
        {"waiting, no spot", false, -1, AgentType::VexaRanged, {0, 0, 0}},
        {"following", true, -1, AgentType::VexaMelee, {2, 0, -1}},
        {"following, no spot", true, 0, AgentType::VexaRanged, {2, 0, -1}},
    };
    SquadQuest bringing("bring", true);
    QuestSave save;
    SquadQuestProcessor quest(bringing, save);
    for (const Case& c : cases) {
        // The index has to be set before the claim, because the claim is the moment at which the
        // spot picks its post. The other way round, each case would be checked with the post of
        // the case before it.
        Progress().SetRaidIndex(c.raidIndex);
        // The spots switch when a quest is claimed.
        QuestManager::QuestClaimed.Raise(&quest);
        if (c.following) manager->AddFollowPlayerRequest("test");
        EXPECT_EQ(manager->GetMinionMoveLocation(c.type), c.expected) << c.what;
        // The finder sits on the melee minion and answers for that type only, so the ranged cases
        // can't be compared with it.
        if (c.type == AgentType::VexaMelee) EXPECT_EQ(finder->GetLocation(), c.expected) << c.what;
        // Done in each pass, even where no request was added, so that no case starts with the
        // squad still following.
        manager->RemoveFollowPlayerRequest("test");
    }
}

TEST_F(MinionManagerTest, TheSquadLandsInAFanBehindThePlayerTheDeadRevivedFirst) {
    StartBase(0, {});
    PlacePlayer({0, 0, 4}, {0, 0, 1});
    std::vector<Minion*> squad;
    for (AgentType type : {AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy})
        squad.push_back(Make(type, {-8.0f + static_cast<float>(squad.size()), 0, 8}));
    for (Minion* minion : squad)
        ASSERT_NE(minion, nullptr);
    squad[1]->TakeDamage(AttackInfo(squad[1]->CurrentHealth(), nullptr));
    ASSERT_FALSE(squad[1]->IsAlive());

    manager->MoveMinionsToPlayer();
    // At -45, 0 and 45 degrees about the point 3 behind him (the first on his right), each facing his way; the
    // grid's cells are a unit wide, so each stands at the centre of the cell of its place.
    const float side = 3.0f * std::sin(glm::radians(45.0f));
    // He faces +z from z = 4, so the middle place is at z = 1. The outer two are 3 * sin 45 = 2.12
    // to each side, and 4 - 2.12 gives z = 1.88.
    const engine::Vector3 wanted[] = {{side, 0, 4 - side}, {0, 0, 1}, {-side, 0, 4 - side}};
    for (std::size_t i = 0; i < squad.size(); ++i) {
        const engine::Vector3 at = squad[i]->transform().position();
        // The centre of a unit cell is at most half its diagonal, about 0.71, from any point in
        // the cell; 0.75 allows for that and a little rounding.
        EXPECT_LE(FlatDistance(at, wanted[i]), 0.75f) << i << ": " << at.x << ", " << at.z;
        EXPECT_NEAR(squad[i]->GetLookDirection().z, 1.0f, 1e-3f) << i;
    }
    EXPECT_TRUE(squad[1]->IsAlive());
    EXPECT_EQ(squad[1]->CurrentHealth(), squad[1]->MaxHealth());
}

TEST_F(MinionManagerTest, AFanReachingIntoAWallOrACrateLandsEveryMinionOnFreeGroundNearThePlayer) {
    StartBase(0, {});
    std::vector<Minion*> squad;
    for (AgentType type : {AgentType::VexaMelee, AgentType::VexaRanged, AgentType::Heavy})
        squad.push_back(Make(type, {-8.0f + static_cast<float>(squad.size()), 0, 8}));
    struct Case {
        const char* what;
        engine::Vector3 player;
        engine::Vector3 forward;
    };
    // Backed against the wall (its far side is off the grid's open ground), then with the crate right behind him.
    const Case cases[] = {
        {"wall", {0, 0, -2}, {0, 0, 1}},
        {"crate", {3, 0, 6}, {0, 0, 1}},
        {"corner of the ground", {8.5f, 0, 8.5f}, {-1, 0, -1}},
    };
    for (const Case& c : cases) {
        PlacePlayer(c.player, c.forward);
        // The squad is not put back between cases, so from the second case on it starts from
        // wherever the last teleport left it.
        manager->MoveMinionsToPlayer();
        for (Minion* minion : squad) {
            const engine::Vector3 at = minion->transform().position();
            const engine::NearestNode node = engine::Pathfinder::Instance()->GetNearest(at);
            // Checked with ASSERT because the next line reads the node through node.graph.
            ASSERT_TRUE(node.found()) << c.what;
            EXPECT_TRUE(node.graph->node(node.node).walkable) << c.what << ": " << at.x << ", " << at.z;
            // The walkable check above can't stand in for this one: the crate's layer is not in
            // the grid's obstacle mask, so its cells count as open. The minion's own transform is
            // passed because its own body stands at the place being tested.
            EXPECT_TRUE(MinionTeleportSpot::IsClear(at, &minion->transform()))
                << c.what << ": " << at.x << ", " << at.z;
            // The wall's near face is at z = -3, so this keeps the whole squad on the player's
            // side of it.
            EXPECT_GT(at.z, -3.0f) << c.what;
            // The teleport distance is 3; the other 0.6 is room for moving a blocked place to free
            // ground nearby.
            EXPECT_LE(FlatDistance(at, c.player), 3.6f) << c.what << ": " << at.x << ", " << at.z;
        }
    }
}

TEST_F(MinionManagerTest, AMinionMadeDuringAHuntJoinsThePlayerInItsPlaceOfTheFan) {
    StartBase(0, {});
    PlacePlayer({0, 0, 4}, {0, 0, 1});
    Minion* first = Make(AgentType::VexaMelee, {-8, 0, 8});
    ASSERT_NE(first, nullptr);
    Minion* second = Make(AgentType::VexaRanged, {-8, 0, 8});
    ASSERT_NE(second, nullptr);
    // The place depends on the minion's position among the active ones and on how many there are.
    // With two, the 90 degrees are spread as -45 and +45, and the second gets +45. The move is
    // asked for directly, without raising a hunt event.
    manager->MoveMinionToPlayer(*second);
    // The second of two stands at +45 degrees, on his left; the first was not moved.
    const float side = 3.0f * std::sin(glm::radians(45.0f));
    EXPECT_LE(FlatDistance(second->transform().position(), {-side, 0, 4 - side}), 0.75f);
    // Compared exactly, since a call for one minion must not touch another. No frames run in
    // between, so it can't have walked either.
    EXPECT_EQ(first->transform().position(), engine::Vector3(-8, 0, 8));
}

TEST_F(MinionManagerTest, TheUnlockedMinionsArePlacedAtTheNestOnceWhenItHasALevel) {
    StartBase(1, {AgentType::VexaMelee, AgentType::Heavy});
    // Nothing has asked for a placement yet, so what is listed here comes from the game's start
    // alone.
    std::vector<Minion*> squad = manager->ActiveMinions();
    ASSERT_EQ(squad.size(), 2u);
    EXPECT_EQ(squad[0]->AgentType(), AgentType::VexaMelee);
    EXPECT_EQ(squad[1]->AgentType(), AgentType::Heavy);
    // Beside the nest.
    for (Minion* minion : squad)
        EXPECT_LE(FlatDistance(minion->transform().position(), {-5, 0, 5}), 1.01f);
    // Asked again (the nest hatched one meanwhile): no type twice.
    manager->PlaceMinionsAtNest();
    // Both types are already in the scene, so the second call must add nothing.
    EXPECT_EQ(manager->ActiveMinions().size(), 2u);
}

TEST_F(MinionManagerTest, NoMinionIsPlacedWhileTheNestIsNotBuilt) {
    // The minion is unlocked but the nest's level is 0, so the level alone must hold the placement
    // back.
    StartBase(0, {AgentType::VexaMelee});
    EXPECT_TRUE(manager->ActiveMinions().empty());
}

}  // namespace
}  // namespace vexa::test
