// The gates between the base and the raid: where they take the player, what goes with him, and when they stay shut.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "game/core/currencies/Currencies.h"
#include "game/progression/raids/RaidGate.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {

// Gates are built in code here, so a test picks the destination without a scene file that holds a
// gate.
class RaidGateTest : public RaidFixture {
protected:
    // The destination is set before the gate is handed out, so TryTravel is not called on a gate
    // without one.
    RaidGate* MakeGate(LocationType destination) {
        auto* gate = engine::SceneObject::Create("Gate")->AddComponent<RaidGate>();
        gate->SetDestination(destination);
        return gate;
    }
};

TEST_F(RaidGateTest, TakesThePlayerToTheRaidAndBackAsHeIs) {
    LoadRaid({EncounterSpec{}});
    RaidGate* toRaid = MakeGate(LocationType::Raid);
    RaidGate* toBase = MakeGate(LocationType::Base);
    // Lost health and four gems are values that a respawn or a reset on the way would change; they
    // are compared after the trips to show that only the position differs.
    player->ModifyHealth(-30);
    const int health = player->CurrentHealth();
    Currencies::ModifyCurrency(CurrencyType::Gem, 4, true);

    ASSERT_TRUE(toRaid->TryTravel());
    EXPECT_LT(Distance(player->transform().position(), kRaidSpawn), 0.01f);
    EXPECT_EQ(player->CurrentHealth(), health);
    ASSERT_TRUE(toBase->TryTravel());
    EXPECT_LT(Distance(player->transform().position(), kBaseSpawn), 0.01f);
    EXPECT_EQ(player->CurrentHealth(), health);
    EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 4);
}

TEST_F(RaidGateTest, StaysShutWithoutARaidAndWhileAnEncounterThatFailsOnDeathRuns) {
    RaidGate* toRaid = MakeGate(LocationType::Raid);
    const engine::Vector3 before = player->transform().position();
    // No LoadRaid has run yet, so there is nowhere to go, and the refused trip must leave the
    // player where he stood.
    EXPECT_FALSE(toRaid->TryTravel());
    EXPECT_LT(Distance(player->transform().position(), before), 0.01f);

    struct Case {
        bool failOnPlayerDeath;
        bool opens;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.failOnPlayerDeath ? "fails on death" : "plays on after a death");
        // Both cases load a raid under the same scene name, so the static raid state is cleared
        // before the second one loads.
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.failOnPlayerDeath = c.failOnPlayerDeath}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        ASSERT_TRUE(encounter->StartEncounter());
        EXPECT_EQ(MakeGate(LocationType::Base)->TryTravel(), c.opens);
        // The unload is asynchronous; the two frames let it proceed before the next case loads its
        // raid.
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Frames(2);
    }
}

}  // namespace vexa::test
