// The squad and the gates between the base and the raid: a squad that follows the player goes through with him into
// the fan behind him, each minion as he was; one waiting at its spots stays there.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/save/Save.h"
#include "game/actors/agents/Minion.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/MinionEvents.h"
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
        LoadRaid({EncounterSpec{}});
    }
    void TearDown() override {
        MinionEvents::ResetForTests();
        RaidFixture::TearDown();
    }

    static float Flat(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    std::vector<engine::Vector3> SquadPositions() const {
        std::vector<engine::Vector3> at;
        for (const Minion* minion : manager->ActiveMinions())
            at.push_back(minion->transform().position());
        return at;
    }
    bool Travel(LocationType destination) {
        auto* gate = engine::SceneObject::Create("Gate")->AddComponent<RaidGate>();
        gate->SetDestination(destination);
        return gate->TryTravel();
    }

    MinionManager* manager = nullptr;
};

TEST_F(RaidGateSquadTest, AFollowingSquadGoesThroughWithThePlayerAndComesBackWithHimAsItWas) {
    manager->AddFollowPlayerRequest("test");
    Minion* hurt = manager->ActiveMinions().front();
    hurt->ModifyHealth(-5);
    const int hurtHealth = hurt->CurrentHealth();
    Currencies::ModifyCurrency(CurrencyType::Gem, 3, true);

    struct Leg {
        LocationType destination;
        engine::Vector3 spawn;
        const char* where;
    };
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

TEST_F(RaidGateSquadTest, ASquadWaitingAtItsSpotsStaysInTheBase) {
    const std::vector<engine::Vector3> before = SquadPositions();
    ASSERT_TRUE(Travel(LocationType::Raid));
    Frames(2);
    const std::vector<engine::Vector3> after = SquadPositions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_LT(Flat(after[i], before[i]), 0.5f);
        EXPECT_GT(Flat(after[i], kRaidSpawn), 20.0f);
    }
}

}  // namespace
}  // namespace vexa::test
