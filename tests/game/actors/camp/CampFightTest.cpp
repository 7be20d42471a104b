// The camp the base holds, taken whole from the base scene: its spawners make their agents, the agents engage the
// player the game makes, the player's attack kills every one of them as he walks up to the nearest, each spawner is
// done for good, and the bodies leave the world within the body limit and their hiding time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/SceneDocument.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "framework/core/GameTime.h"
#include "framework/core/PoolSystem.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/bodies/BodyHiderComponent.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerAttackAction.h"
#include "game/actors/player/PlayerInput.h"
#include "game/actors/spawning/AgentSpawner.h"
#include "game/core/remote/Remote.h"
#include "tests/game/actors/agents/AgentFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// The base's ground and its camp with everything under it, the camp standing alone at the root.
std::string CampScene() {
    return ShippedSubtree("scenes/__VexaBase.json", "Camp", {"Ground"}).dump();
}

class CampFightTest : public AgentFixture {
protected:
    static constexpr int kMaxBodies = 3;
    static constexpr float kReach = 1.2f;
    static constexpr float kFrame =
        1.0f / 60.0f;  // the player stops this near an enemy's collider and lets his attack work

    void SetUp() override {
        AgentFixture::SetUp();
        BodyHiderComponent::ResetForTests();
        Remote::Config().maxBodies = kMaxBodies;
        UseShippedContent();
        if (HasFatalFailure()) return;
        services->pools = engine::SceneObject::Create("Pools")->AddComponent<PoolSystem>();
        engine::SceneObject* camera = engine::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();

        auto op = LoadScene("Camp", CampScene());
        ASSERT_FALSE(op->failed()) << op->error();
        // The base's graph, scanned before the camp spawns, as the level does once the base stands.
        engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
        engine::GridGraphSettings graph;
        graph.name = "Base";
        graph.nodeSize = 1;
        graph.width = 40;
        graph.depth = 40;
        graph.minHeight = -2;
        graph.maxHeight = 4;
        graph.groundMask = {1};
        graph.obstacleMask = {1 << 8};
        graph.collisionDiameter = 0.8f;
        graph.collisionHeight = 2;
        auto* pathfinder = engine::SceneObject::Create("Navigation")->AddComponent<engine::Pathfinder>();
        pathfinder->SetGraphs({graph});
        pathfinder->Scan();

        auto playerTemplate = engine::Assets::LoadTemplate("templates/player/Player.json");
        ASSERT_TRUE(playerTemplate) << playerTemplate.error().message;
        engine::SceneObject* made = engine::Instantiate(**playerTemplate);
        made->transform().SetPosition(engine::Vector3(6, 0, -8));  // outside every agent's sight
        player = made->GetComponent<Player>();
        ASSERT_NE(player, nullptr);
        level->player = engine::Ref<Player>(player);
        // As the level brings him in.
        player->Init();
        player->Revive();
        Tick();
    }
    void TearDown() override {
        PlayerInput::SendInput(engine::Vector2(0.0f));
        BodyHiderComponent::ResetForTests();
        AgentFixture::TearDown();
    }

    // One frame, with the game's clock moved on as the game's scene manager does.
    void Frame() {
        GameTime::ProgressTime(kFrame);
        Tick(kFrame);
    }
    static std::vector<AgentSpawner*> Spawners() { return engine::FindObjectsOfType<AgentSpawner>(); }
    static std::vector<AIAgent*> Alive(const std::vector<engine::Ref<AIAgent>>& agents) {
        std::vector<AIAgent*> alive;
        for (const auto& ref : agents)
            if (AIAgent* a = ref.Get(); a != nullptr && a->IsAlive()) alive.push_back(a);
        return alive;
    }
    // The stick toward the nearest live enemy until it is within reach of his attack, then let go.
    void Steer(const std::vector<AIAgent*>& alive) {
        const engine::Vector3 at = player->transform().position();
        AIAgent* nearest = nullptr;
        float best = 0.0f;
        for (AIAgent* a : alive) {
            const float d = std::sqrt(a->GetSqrDistance(at));
            if (nearest == nullptr || d < best) nearest = a, best = d;
        }
        if (nearest == nullptr || best <= kReach) {
            PlayerInput::SendInput(engine::Vector2(0.0f));
            return;
        }
        engine::Vector3 to = nearest->transform().position() - at;
        to.y = 0.0f;
        const float length = glm::length(to);
        PlayerInput::SendInput(length > 1e-4f ? engine::Vector2(to.x, to.z) / length : engine::Vector2(0.0f));
    }

    Player* player = nullptr;
};

TEST_F(CampFightTest, TheCampEngagesThePlayerWhoKillsEveryEnemyAndTheBodiesLeaveWithinTheirLimit) {
    // Each spawner makes its agent, one of each kind.
    const std::vector<AgentSpawner*> spawners = Spawners();
    ASSERT_EQ(spawners.size(), 5u);
    std::vector<engine::Ref<AIAgent>> agents;
    std::set<AgentType> kinds;
    for (AgentSpawner* spawner : spawners) {
        spawner->RestoreData(nullptr);
        ASSERT_NE(spawner->Agent(), nullptr) << spawner->sceneObject().name();
        agents.emplace_back(spawner->Agent());
        kinds.insert(spawner->Agent()->AgentType());
    }
    EXPECT_EQ(kinds, (std::set<AgentType>{AgentType::HumanAxe, AgentType::HumanBow, AgentType::HumanSwampTree,
                                          AgentType::Welder, AgentType::StationaryMachineGunner}));
    std::set<const AIAgent*> engaged;
    std::map<const AIAgent*, double> diedAt;
    for (const auto& ref : agents) {
        AIAgent* agent = ref.Get();
        agent->TargetChanged.Add(this, [this, agent, &engaged](Target* target) {
            if (target == player) engaged.insert(agent);
        });
        agent->Died.Add(this, [agent, &diedAt](Target&) { diedAt[agent] = engine::Time::time(); });
    }

    // A minute of the fight at most: walk up to the nearest enemy, let the attack do the rest.
    size_t mostBodies = 0;
    for (int frame = 0; frame < 60 * 60 && !Alive(agents).empty() && player->IsAlive(); ++frame) {
        Steer(Alive(agents));
        Frame();
        mostBodies = std::max(mostBodies, BodyHiderComponent::Bodies().size());
    }
    PlayerInput::SendInput(engine::Vector2(0.0f));
    // He wins, but not unhurt: the camp fought back.
    EXPECT_TRUE(player->IsAlive());
    EXPECT_LT(player->CurrentHealth(), player->MaxHealth());
    EXPECT_TRUE(Alive(agents).empty());
    // The walkers spot him and turn on him; the gunner never leaves its post and only sees him once he stands at it.
    for (const auto& ref : agents) {
        if (AIAgent* a = ref.Get(); a != nullptr && !a->IsStationary())
            EXPECT_TRUE(engaged.contains(a)) << a->sceneObject().name() << " never took the player as its target";
    }
    EXPECT_EQ(diedAt.size(), 5u);
    for (AgentSpawner* spawner : spawners)
        EXPECT_TRUE(spawner->IsComplete()) << spawner->sceneObject().name();
    EXPECT_LE(mostBodies, static_cast<size_t>(kMaxBodies));

    // Every body is gone within its hiding time of its death (and the second its object takes to go).
    double lastDeath = 0.0;
    for (const auto& [agent, at] : diedAt)
        lastDeath = std::max(lastDeath, at);
    while (engine::Time::time() < lastDeath + 10.0f + 1.0f + 0.1f)
        Frame();
    EXPECT_TRUE(BodyHiderComponent::Bodies().empty());
    for (const auto& ref : agents)
        EXPECT_EQ(ref.Get(), nullptr);
    // Every part of the camp found what its content names.
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace vexa::test
