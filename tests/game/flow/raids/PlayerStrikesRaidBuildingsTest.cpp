// The raids' targets can be fought on foot: every one stands inside its raid's yard, and the player beside an enemy
// building of a running encounter takes it as the target of his own attack.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/actors/agents/EnemyStructure.h"
#include "game/actors/player/PlayerAttackAction.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/progression/raids/DestroyTargetsObjective.h"
#include "game/progression/raids/EncounterStage.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

// The parameter is the name of a shipped raid scene. The test walks from each encounter through
// its stages and objectives to the targets and compares their positions with the yard's bounds.
class PlayerStrikesRaidBuildingsTest : public RaidFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayerStrikesRaidBuildingsTest, EveryTargetOfAnEncounterStandsInsideTheRaidsYard) {
    LoadShippedRaid(GetParam());
    ASSERT_NE(raid, nullptr);
    // The yard is the collider on the same object as the PlayerLocator, so the loaded scene needs
    // one with a collider.
    const PlayerLocator* zone = engine::FindObjectOfType<PlayerLocator>();
    ASSERT_NE(zone, nullptr);
    const engine::Collider* yardCollider = zone->sceneObject().GetComponent<engine::Collider>();
    ASSERT_NE(yardCollider, nullptr);
    const engine::Bounds yard = yardCollider->bounds();
    int targets = 0;
    // The true argument includes inactive objects. Targets are hidden until their stage starts,
    // and without it they would be passed over.
    for (Encounter* encounter : raid->sceneObject().GetComponentsInChildren<Encounter>(true)) {
        for (EncounterStage* stage : encounter->sceneObject().GetComponentsInChildren<EncounterStage>(true)) {
            for (EncounterObjective* objective : stage->GetStageObjectives()) {
                // An objective of another kind fails the test instead of being skipped, so a new
                // kind needs its own handling here.
                auto* destroy = dynamic_cast<DestroyTargetsObjective*>(objective);
                ASSERT_NE(destroy, nullptr);
                for (const Target* target : destroy->Targets()) {
                    const engine::Vector3 at = target->transform().position();
                    SCOPED_TRACE(target->sceneObject().name());
                    // Extents are half sizes and only the target's origin counts, on the ground
                    // plane. With a centre of 10 and an extent of 8, an x of 17.5 is inside (7.5 <
                    // 8) and 18 is not.
                    EXPECT_LT(std::abs(at.x - yard.center.x), yard.extents.x) << at.x;
                    EXPECT_LT(std::abs(at.z - yard.center.z), yard.extents.z) << at.z;
                    ++targets;
                }
            }
        }
        // Its offer's ring too, within a step of the yard's middle band.
        const engine::Vector3 ring = encounter->transform().position();
        EXPECT_LT(std::abs(ring.z - yard.center.z), yard.extents.z);
    }
    // Without this a scene with no targets would pass, as the loops would check nothing.
    EXPECT_GT(targets, 0);
}

// Another shipped raid is covered by adding its scene name here.
INSTANTIATE_TEST_SUITE_P(ShippedRaids, PlayerStrikesRaidBuildingsTest, ::testing::Values("__Raid_01", "__Raid_02"));

// A plain fixture, as this test names its scene itself and takes no parameter.
class PlayerAttackOnRaidBuildingsTest : public RaidFixture {};

TEST_F(PlayerAttackOnRaidBuildingsTest, ThePlayerBesideAHutOfARunningEncounterTakesItAsHisTarget) {
    LoadShippedRaid("__Raid_01");
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // The hut has to be awake to be attacked, and the targets wake with their stage.
    ASSERT_TRUE(encounter->StartEncounter());
    EnemyStructure* hut = nullptr;
    // Keeps the first building; targets of other kinds become null in the cast and are passed by.
    for (Target* target : StageTargets(*encounter, 0))
        if (hut == nullptr) hut = dynamic_cast<EnemyStructure*>(target);
    ASSERT_NE(hut, nullptr);

    // South of it on the ground, looking north at it.
    const engine::Vector3 at = hut->transform().position();
    engine::SceneObject* ground = engine::SceneObject::Create("Ground");
    ground->transform().SetPosition(at + engine::Vector3(0.0f, -0.5f, 0.0f));
    // The box is 1 high and centred 0.5 below the hut, so its top lies level with the hut's
    // origin, where the player is put.
    ground->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(20.0f, 1.0f, 20.0f));
    player->Teleport(at + engine::Vector3(0.0f, 0.0f, -1.4f), engine::Vector3(0.0f, 0.0f, 1.0f), false);
    Tick();

    auto* attack = player->GetComponent<PlayerAttackAction>();
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(attack->IsAvailable());
    // The whole list is compared, so a second target within reach would fail this too.
    EXPECT_EQ(attack->Targets(), std::vector<Target*>{hut});
    // Being available is not yet being chosen; the player takes up the action as frames pass.
    Frames(2);
    EXPECT_EQ(player->GetCurrentAction(), attack);
}

}  // namespace
}  // namespace vexa::test
