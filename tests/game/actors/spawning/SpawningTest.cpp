// A world spawner makes its agent once as its own child and is done for good in the save once that agent is killed;
// point spawners make agents on demand without their spawn particles, and a teleporter moves a placed agent.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/bodies/SpawnEffect.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/actors/spawning/SpawnUnitOnPoint.h"
#include "game/actors/spawning/TeleportAgentToPoint.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/config/GameResources.h"
#include "game/core/utils/GameUtils.h"
#include "tests/game/actors/agents/AgentFixture.h"

namespace vexa::test {

namespace {

// The type is spliced in as text, so it must be a name the reflected enum knows. The unique id is
// fixed, so two spawners made from this template count as the same one to a save. Position and
// rotation are not zero, so an agent left at the origin would be noticed.
std::string SpawnerTemplate(const std::string& type) {
    return R"({"objects": [{"id": 1, "name": "Spawner", "transform": {"position": [4, 0, 2], "rotation": [0, 90, 0]},
        "components": [
        {"type": "SavableUniqueObject", "fields": {"_uid": "spawner-1"}},
        {"type": "AgentSpawner", "fields": {"_agentType": ")" +
           type + R"(", "_spawnerQuestId": "bandits",
            "_savableUniqueObject": {"object": 1, "component": "SavableUniqueObject"}}}]}]})";
}

}  // namespace

// Builds spawners from a template written on the spot and leaves it to each test to call
// RestoreData or Spawn, so the test decides what the save held.
class SpawningTest : public AgentFixture {
protected:
    AgentSpawner* MakeSpawner(const std::string& type = "HumanAxe") {
        Write("templates/Spawner.json", SpawnerTemplate(type));
        auto loaded = engine::Assets::LoadTemplate("templates/Spawner.json");
        EXPECT_TRUE(loaded) << loaded.error().message;
        // The expectation above does not end the function, so a failed load has to leave here
        // before it is dereferenced. Callers assert that the result is not null.
        if (!loaded) return nullptr;
        engine::SceneObject* made = engine::Instantiate(**loaded);
        return made != nullptr ? made->GetComponent<AgentSpawner>() : nullptr;
    }
    // Passing true counts inactive agents too, so a duplicate cannot hide by being switched off.
    static int ChildAgents(const engine::Component& holder) {
        return static_cast<int>(holder.sceneObject().GetComponentsInChildren<AIAgent>(true).size());
    }
};

TEST_F(SpawningTest, ASpawnerMakesItsAgentOnceCompletesWhenItIsKilledAndSpawnsNothingAtTheNextStart) {
    AgentSpawner* spawner = MakeSpawner();
    ASSERT_NE(spawner, nullptr);
    int completions = 0;
    spawner->Complete.Add(this, [&completions](Spawner&) { ++completions; });
    // Null stands for a game without saved data for this spawner, and restoring is what makes the
    // agent.
    spawner->RestoreData(nullptr);
    AIAgent* agent = spawner->Agent();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->transform().parent(), &spawner->transform());
    EXPECT_LT(glm::distance(agent->transform().position(), spawner->transform().position()), 1e-4f);
    // A further call while the agent exists must not add a second one.
    spawner->Spawn();
    EXPECT_EQ(ChildAgents(*spawner), 1);
    EXPECT_FALSE(spawner->IsComplete());

    Kill(*agent);
    EXPECT_TRUE(spawner->IsComplete());
    EXPECT_EQ(completions, 1);
    // Copied by value, so the data does not depend on the first spawner when it is handed to the
    // next.
    const ISavable::Data saved = *spawner->SaveData();
    EXPECT_EQ(saved.at("Killed"), true);

    // A fresh instance of the same template plays the part of the same spawner after a restart.
    AgentSpawner* nextStart = MakeSpawner();
    ASSERT_NE(nextStart, nullptr);
    // The Killed entry alone keeps the agent from being made again.
    nextStart->RestoreData(&saved);
    EXPECT_EQ(nextStart->Agent(), nullptr);
    EXPECT_EQ(ChildAgents(*nextStart), 0);
}

TEST_F(SpawningTest, AnAgentDestroyedWithoutBeingKilledLeavesTheSpawnerPendingAndTheNextRestoreSpawnsAgain) {
    AgentSpawner* spawner = MakeSpawner();
    ASSERT_NE(spawner, nullptr);
    spawner->RestoreData(nullptr);
    ASSERT_NE(spawner->Agent(), nullptr);
    // Destroying the object goes round the death, so the spawner must not take it for a kill.
    engine::Object::Destroy(&spawner->Agent()->sceneObject());
    // The destruction has to go through before the spawner is asked for its agent.
    Tick();
    EXPECT_EQ(spawner->Agent(), nullptr);
    EXPECT_FALSE(spawner->IsComplete());
    // Pending is saved as data without entries, not as null, and restoring from it must work like
    // a first start.
    EXPECT_TRUE(spawner->SaveData()->empty());

    spawner->RestoreData(spawner->SaveData());
    EXPECT_NE(spawner->Agent(), nullptr);
    // Exactly one, so the destroyed agent no longer counts beside the new one.
    EXPECT_EQ(ChildAgents(*spawner), 1);
}

TEST_F(SpawningTest, AnUndefinedTypeDrawsOneEnemyTypeAndKeepsItAndAMissingTemplateNamesTheSpawner) {
    AgentSpawner* spawner = MakeSpawner("Undefined");
    ASSERT_NE(spawner, nullptr);
    // The type is drawn during the spawn and replaces the undefined one, so it can be read from
    // the spawner afterwards.
    spawner->Spawn();
    const AgentType drawn = spawner->AgentType();
    EXPECT_TRUE(GameUtils::ArrayContains(GameUtils::EnemyAgents(), drawn)) << static_cast<int>(drawn);
    // Drawing again could change the enemy from one call to the next, so the second call must keep
    // the first result.
    spawner->Spawn();
    EXPECT_EQ(spawner->AgentType(), drawn);

    // A valid type for which the fixture has no template: the spawn fails with an error and leaves
    // the agent null.
    AgentSpawner* missing = MakeSpawner("Bomber");
    ASSERT_NE(missing, nullptr);
    missing->Spawn();
    EXPECT_EQ(missing->Agent(), nullptr);
    bool named = false;
    // The message has to carry the component's type and its object's name, so that the faulty
    // spawner can be found in a scene.
    for (const std::string& e : Errors())
        named = named || e.find("AgentSpawner Spawner") != std::string::npos;
    EXPECT_TRUE(named);
    missing->TryBlinkAgent();  // no agent: nothing to blink, nothing to fail
}

TEST_F(SpawningTest, APointSpawnerMakesAnotherAgentAtEachCallUnderTheLevelWithoutSpawnParticles) {
    // A grunt with spawn particles, made as HumanAxe.
    Write("templates/SparklingGrunt.json", R"({"objects": [{"id": 1, "name": "Grunt", "layer": 8, "components": [
        {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
        {"type": "AnimationPlayer"},
        {"type": "AgentAnimator", "fields": {"_animationPlayer": {"object": 1, "component": "AnimationPlayer"}}},
        {"type": "CapsuleCollider"}, {"type": "LocationFinderModule"}, {"type": "ParticleSystem"},
        {"type": "SpawnEffect", "fields": {"_particleEffect": {"object": 1, "component": "ParticleSystem"}}},
        {"type": "HumanAgent", "fields": {"_agentType": "HumanAxe",
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 1, "component": "BehaviorTree"},
            "_agentAnimator": {"object": 1, "component": "AgentAnimator"},
            "_collider": {"object": 1, "component": "CapsuleCollider"}}}]}]})");
    // Maps the ordinary type to the sparkling grunt, so the code under test needs no special type
    // to get particles.
    Write("assets/SparklingUnits.json", R"({"type": "UnitsDatabase", "fields": {
        "_agents": {"HumanAxe": {"template": "templates/SparklingGrunt.json"}}}})");
    Write("assets/SparklingResources.json", R"({"type": "GameResources", "fields": {
        "_unitsDatabase": {"asset": "assets/SparklingUnits.json"}}})");
    auto resources = engine::Assets::Load<GameResources>("assets/SparklingResources.json");
    ASSERT_TRUE(resources) << resources.error().message;
    // Replaces the fixture's resources before anything is created, since the agents are looked up
    // through them.
    services->resources = *resources;
    // The point is a child at (7, 0, -3), away from the spawner's origin, so the agents' positions
    // show which of the two was used.
    Write("templates/PointSpawner.json", R"({"objects": [
        {"id": 1, "name": "PointSpawner", "components": [{"type": "SpawnUnitOnPoint", "fields": {
            "_agentType": "HumanAxe", "_point": {"object": 2}, "_spawnOnStart": false}}]},
        {"id": 2, "name": "Point", "parent": 1, "transform": {"position": [7, 0, -3]}}]})");
    auto loaded = engine::Assets::LoadTemplate("templates/PointSpawner.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    auto* spawner = engine::Instantiate(**loaded)->GetComponent<SpawnUnitOnPoint>();
    // Gives the spawner time to start; with _spawnOnStart off, the level must still be empty.
    Frames(2);
    EXPECT_EQ(ChildAgents(*level), 0);

    // Made any other way, the agent shows its spawn particles.
    AIAgent* plain = AIAgent::Create(AgentType::HumanAxe, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(plain, nullptr);
    // The control for the checks below: if this agent did not emit either, silent particles would
    // prove nothing about the spawner.
    EXPECT_TRUE(plain->GetComponent<engine::ParticleSystem>()->isEmitting());
    // Removed before the spawner runs, so that it cannot be counted among the agents of the level.
    engine::Object::Destroy(&plain->sceneObject());
    Tick();

    // Unlike AgentSpawner, this one remembers no agent, so two calls give two agents at the same
    // point.
    spawner->Spawn();
    spawner->Spawn();
    // Searched under the level, not under the spawner, because that is where the agents must be
    // parented.
    const auto agents = level->sceneObject().GetComponentsInChildren<AIAgent>(true);
    ASSERT_EQ(agents.size(), 2u);
    for (AIAgent* agent : agents) {
        EXPECT_LT(glm::distance(agent->transform().position(), engine::Vector3(7.0f, 0.0f, -3.0f)), 1e-4f);
        auto* particles = agent->GetComponent<engine::ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_FALSE(particles->isEmitting());
    }
}

TEST_F(SpawningTest, ATeleporterMovesAPlacedAgentAndWakesItThereWithoutInitialisingItAgain) {
    CopyGameContent("templates/agents/Grunt.json");
    // The agent is already part of the template, so the teleporter has to move and wake an
    // existing one instead of creating it. Its point is turned by 180 degrees to make the rotation
    // visible.
    Write("templates/Teleporter.json", R"({"objects": [
        {"id": 1, "name": "Teleporter", "components": [{"type": "TeleportAgentToPoint", "fields": {
            "_point": {"object": 2}, "_agent": {"object": 3, "component": "HumanAgent"}}}]},
        {"id": 2, "name": "Point", "parent": 1, "transform": {"position": [1, 2, 3], "rotation": [0, 180, 0]}},
        {"id": 3, "name": "Placed", "parent": 1, "components": [
          {"type": "BehaviorTree", "enabled": false, "fields": {"tree": "trees/agents/Idle.json"}},
          {"type": "CapsuleCollider"}, {"type": "LocationFinderModule"},
          {"type": "HumanAgent", "fields": {"_agentType": "HumanAxe",
            "_stats": {"asset": "assets/agents/GruntStats.json"},
            "_behaviorTree": {"object": 3, "component": "BehaviorTree"},
            "_collider": {"object": 3, "component": "CapsuleCollider"}}}]}]})");
    auto loaded = engine::Assets::LoadTemplate("templates/Teleporter.json");
    ASSERT_TRUE(loaded) << loaded.error().message;
    engine::SceneObject* root = engine::Instantiate(**loaded);
    auto* teleporter = root->GetComponent<TeleportAgentToPoint>();
    auto* agent = root->GetComponentInChildren<AIAgent>();
    ASSERT_NE(agent, nullptr);
    // One point of damage is the marker for this test: initialising again would restore full
    // health and so give itself away.
    agent->TakeDamage(AttackInfo(1, nullptr));
    const int health = agent->CurrentHealth();
    ASSERT_GT(health, 0);

    teleporter->EnableAgent();
    EXPECT_TRUE(agent->sceneObject().activeSelf());
    EXPECT_EQ(agent->transform().position(), engine::Vector3(1.0f, 2.0f, 3.0f));
    // Half a turn about the vertical axis takes forward from +z to -z. A dot product of 1 with (0,
    // 0, -1) means the directions agree.
    EXPECT_NEAR(glm::dot(agent->transform().forward(), engine::Vector3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-5f);
    EXPECT_EQ(agent->CurrentHealth(), health);  // a second initialisation would have healed it
}

TEST_F(SpawningTest, ATeleporterWithoutItsAgentSaysSoByName) {
    // Added in code, so the agent reference stays unset. The call must report that and return.
    auto* lost = engine::SceneObject::Create("Lost")->AddComponent<TeleportAgentToPoint>();
    lost->EnableAgent();
    bool named = false;
    for (const std::string& e : Errors())
        named = named || e.find("TeleportAgentToPoint Lost has no _agent") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace vexa::test
