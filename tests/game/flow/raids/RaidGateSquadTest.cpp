// The squad and the raid: a squad that follows the player goes through the gates with him into the fan behind him,
// each minion as he was, and one waiting at its spots stays there; stages that bring the squad have it follow while
// they run, each closing only the request it opened.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/MinionEvents.h"
#include "game/core/level/RaidScene.h"
#include "game/core/save/GameProgressSave.h"
#include "game/progression/nest/MinionManager.h"
#include "game/progression/raids/RaidGate.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {
namespace {

class RaidGateSquadTest : public RaidFixture {
protected:
    void SetUp() override {
        RaidFixture::SetUp();
        VexaBaseSave& base = Save::Instance().GetData<GameProgressSave>()->GetBaseSave();
        // The levels are set before the manager is made, so it finds both agent types unlocked
        // when it starts. One minion of each type gives the two asserted below.
        base.SetNestLevel(1);
        base.GetMinionSave(AgentType::VexaMelee).SetLevel(1);
        base.GetMinionSave(AgentType::VexaRanged).SetLevel(1);
        // The squad's manager in the base, which places the unlocked minions at itself (the base has no nest here).
        engine::SceneObject* squad = engine::SceneObject::Create("Squad");
        squad->transform().SetParent(&Level().VexaBaseScene()->transform());
        squad->transform().SetPosition(engine::Vector3(-8.0f, 0.0f, -6.0f));
        manager = squad->AddComponent<MinionManager>();
        Frames(2);
        ASSERT_EQ(manager->ActiveMinions().size(), 2u);
    }
    void TearDown() override {
        // The minion events are static and would carry over into the next test.
        MinionEvents::ResetForTests();
        RaidFixture::TearDown();
    }

    // Distance on the ground alone; a difference in height does not count.
    static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Positions are copied out, so a list taken before a trip can be compared with one taken after
    // it.
    std::vector<engine::Vector3> SquadPositions() const {
        std::vector<engine::Vector3> at;
        for (const Minion* minion : manager->ActiveMinions())
            at.push_back(minion->transform().position());
        return at;
    }
    // Makes a new gate for each trip and tells whether it let the player through.
    bool Travel(LocationType destination) {
        auto* gate = engine::SceneObject::Create("Gate")->AddComponent<RaidGate>();
        gate->SetDestination(destination);
        return gate->TryTravel();
    }

    MinionManager* manager = nullptr;
};

TEST_F(RaidGateSquadTest, AFollowingSquadGoesThroughWithThePlayerAndComesBackWithHimAsItWas) {
    LoadRaid({EncounterSpec{}});
    manager->AddFollowPlayerRequest("test");
    Minion* hurt = manager->ActiveMinions().front();
    hurt->ModifyHealth(-5);
    // Read after the damage, so the legs below compare against the wounded value and would notice
    // healing as well as further harm.
    const int hurtHealth = hurt->CurrentHealth();
    Currencies::ModifyCurrency(CurrencyType::Gem, 3, true);

    struct Leg {
        LocationType destination;
        engine::Vector3 spawn;
        const char* where;
    };
    // The order matters: the second leg starts in the raid, where the first one ended. The hurt
    // pointer is used after both, so the same minion object has to survive each trip.
    for (const Leg leg : {Leg{LocationType::Raid, kRaidSpawn, "in the raid"},
                          Leg{LocationType::Base, kBaseSpawn, "back at the base"}}) {
        SCOPED_TRACE(leg.where);
        ASSERT_TRUE(Travel(leg.destination));
        Frames(2);
        ASSERT_EQ(manager->ActiveMinions().size(), 2u);
        for (const engine::Vector3 at : SquadPositions())
            EXPECT_LE(Flat(at, leg.spawn), 3.6f) << at.x << ", " << at.z;
        EXPECT_TRUE(MinionManager::IsFollowingPlayer());
        EXPECT_EQ(hurt->CurrentHealth(), hurtHealth) << "a gate heals nobody";
        EXPECT_EQ(Currencies::Get(CurrencyType::Gem), 3);
    }
}

// No follow request is opened here, which is the one thing that sets this trip apart from the
// first leg above.
TEST_F(RaidGateSquadTest, ASquadWaitingAtItsSpotsStaysInTheBase) {
    LoadRaid({EncounterSpec{}});
    const std::vector<engine::Vector3> before = SquadPositions();
    ASSERT_TRUE(Travel(LocationType::Raid));
    Frames(2);
    const std::vector<engine::Vector3> after = SquadPositions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Compared index by index, so the manager has to keep its minions in the same order. Half
        // a unit allows for small shifts, while the raid spawn is over 30 units from where the
        // squad was placed.
        EXPECT_LT(Flat(after[i], before[i]), 0.5f);
        EXPECT_GT(Flat(after[i], kRaidSpawn), 20.0f);
    }
}

TEST_F(RaidGateSquadTest, StagesThatBringTheSquadHaveItFollowFromTheFirstStartToTheLastEnd) {
    LoadRaid({EncounterSpec{.stages = {1, 1}, .bringMinions = true}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // Shows that the following seen next comes from the stage's start and not from a request
    // already open.
    ASSERT_FALSE(MinionManager::IsFollowingPlayer());
    ASSERT_TRUE(encounter->StartEncounter());
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    Minion* hurt = manager->ActiveMinions().front();
    hurt->ModifyHealth(-5);
    // The second stage starts before the first is announced done: the squad follows on through the switch.
    Kill(*StageTargets(*encounter, 0).front());
    // No frame passes between the blow and these checks, so ending one stage and starting the next
    // has to happen within the Kill call.
    EXPECT_TRUE(MinionManager::IsFollowingPlayer());
    EXPECT_EQ(hurt->CurrentHealth(), hurt->MaxHealth()) << "healed as its stage ends";
    Kill(*StageTargets(*encounter, 1).front());
    EXPECT_FALSE(MinionManager::IsFollowingPlayer());
}

TEST_F(RaidGateSquadTest, StagesEndingWithoutHavingStartedCloseNoOtherRequest) {
    struct Case {
        std::vector<int> stages;
        bool fail;
        const char* what;
    };
    // In the first case stage 0 has no structures and is done at once, so the one to clear is
    // stage 1. In the second, stage 0 is running when the encounter fails and stages 1 and 2 never
    // ran.
    for (const Case& c : {Case{{0, 1}, false, "a first stage done at its start"},
                          Case{{1, 1, 1}, true, "a failure, which fails the stages never started"}}) {
        SCOPED_TRACE(c.what);
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.stages = c.stages, .failOnPlayerDeath = true, .bringMinions = true}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        // Opened before the encounter starts, so a stage that closed a request it had not opened
        // would take this one away.
        manager->AddFollowPlayerRequest("quest");
        ASSERT_TRUE(encounter->StartEncounter());
        if (c.fail) {
            encounter->FailEncounter();
        } else {
            Kill(*StageTargets(*encounter, 1).front());
        }
        EXPECT_TRUE(MinionManager::IsFollowingPlayer()) << "the quest's request still stands";
        // With the quest's request gone nothing may remain; a squad still following would mean a
        // stage left its own request open.
        manager->RemoveFollowPlayerRequest("quest");
        EXPECT_FALSE(MinionManager::IsFollowingPlayer());
        // Nothing was closed twice: the next request makes the squad follow at once.
        manager->AddFollowPlayerRequest("quest");
        EXPECT_TRUE(MinionManager::IsFollowingPlayer());
        // The manager is shared by both cases, so each has to hand it on without open requests.
        manager->RemoveFollowPlayerRequest("quest");
        // Both cases load a scene of the same name, and InitLoadedRaid takes whichever RaidScene
        // it finds, so the old one has to be gone before the next load.
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Frames(2);
    }
}

}  // namespace
}  // namespace vexa::test
