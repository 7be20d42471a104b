// The game's own raid scenes: what each encounter asks, holds and pays, and the first raid played through with its
// music and reward.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "audio/MusicSystem/DynamicMusicSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/WorldText.h"
#include "framework/save/Save.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/RaidSave.h"
#include "game/progression/raids/CurrencyReward.h"
#include "game/progression/raids/DestroyTargetsObjective.h"
#include "game/progression/raids/EncounterRequirement.h"
#include "game/progression/raids/EncounterStage.h"
#include "game/progression/raids/RaidGate.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {

// The scene name is the parameter, so the same rules are checked for each shipped raid and a
// failure names the scene it belongs to.
class ShippedRaidScenesTest : public RaidFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShippedRaidScenesTest, EveryEncounterHasStagesToDestroyARequirementAndAReward) {
    LoadShippedRaid(GetParam());
    ASSERT_NE(raid, nullptr);
    // The flag includes inactive objects; without it an encounter that is switched off in the
    // scene would escape the checks.
    std::vector<Encounter*> encounters = raid->sceneObject().GetComponentsInChildren<Encounter>(true);
    ASSERT_FALSE(encounters.empty());
    for (Encounter* encounter : encounters) {
        SCOPED_TRACE(encounter->sceneObject().name());
        // The lookup by type must give back this very encounter. Two encounters of one type in a
        // scene would fail here, since the lookup can return only one of them.
        EXPECT_EQ(raid->GetEncounter(encounter->Type()), encounter);
        EXPECT_GE(encounter->GetStageCount(), 2);
        EXPECT_FALSE(encounter->Requirements().empty());
        // The cast gives null for a missing reward as well as for one of another kind, so both
        // fail on this line.
        EXPECT_NE(dynamic_cast<const CurrencyReward*>(encounter->Reward()), nullptr);
        // Its name hangs over it.
        auto* hint = encounter->sceneObject().GetComponentInChildren<engine::WorldText>(true);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->text(), encounter->GetRaidName());
        for (EncounterStage* stage : encounter->sceneObject().GetComponentsInChildren<EncounterStage>(true)) {
            ASSERT_FALSE(stage->GetStageObjectives().empty());
            for (EncounterObjective* objective : stage->GetStageObjectives()) {
                auto* destroy = dynamic_cast<DestroyTargetsObjective*>(objective);
                // Another kind of objective ends the test here, before its targets are read
                // through a null pointer.
                ASSERT_NE(destroy, nullptr);
                EXPECT_FALSE(destroy->Targets().empty());
                // Hidden until their stage starts.
                for (Target* target : destroy->Targets())
                    EXPECT_FALSE(target->sceneObject().activeInHierarchy());
            }
        }
    }
    // A way back to the base and the zone that says the player is in the raid.
    EXPECT_NE(engine::FindObjectOfType<RaidGate>(), nullptr);
    // Finds one zone in the loaded scene; its type is what makes the HUD offer the way back to the
    // base.
    PlayerLocator* zone = engine::FindObjectOfType<PlayerLocator>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Type(), LocationType::Raid);
}

// A new raid scene is covered by adding its name to this list.
INSTANTIATE_TEST_SUITE_P(Raids, ShippedRaidScenesTest, ::testing::Values("__Raid_01", "__Raid_02"));

// A separate plain fixture, because GoogleTest does not let TEST_F and TEST_P share one test
// suite.
class ShippedRaidPlayTest : public RaidFixture {};

TEST_F(ShippedRaidPlayTest, TheSwampGangIsFoughtToTheMusicsFightAndPaysItsMeatOnce) {
    LoadShippedRaid("__Raid_01");
    Encounter* gang = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(gang, nullptr);
    // The music object is inactive until the fight starts, so the search has to include inactive
    // objects or it would find nothing.
    music::DynamicMusicSystem* music = engine::FindObjectOfType<music::DynamicMusicSystem>(true);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->sceneObject().activeInHierarchy());
    // The amount before the fight is kept, so the reward is checked as a difference: from 10 meat
    // the end must be 35, and a second payment would make it 60.
    const int meat = Currencies::Get(CurrencyType::Meat);

    ASSERT_TRUE(gang->StartEncounter());
    EXPECT_TRUE(music->sceneObject().activeInHierarchy());
    int agents = 0;
    for (int stage = 0; stage < gang->GetStageCount(); ++stage) {
        // Killing the last target of a stage has to move the encounter on by itself; the loop
        // never starts a stage.
        ASSERT_EQ(gang->GetStageIndex(*gang->CurrentStage()), stage);
        // Fetched anew for each stage and held in a local list, so the kills below do not disturb
        // the loop over it.
        std::vector<Target*> targets = StageTargets(*gang, stage);
        ASSERT_FALSE(targets.empty());
        for (Target* target : targets) {
            EXPECT_TRUE(target->IsViableTarget()) << target->sceneObject().name();
            // The kind of target is read before Kill, while the object is sure to be intact.
            if (dynamic_cast<AIAgent*>(target) != nullptr) ++agents;
            Kill(*target);
        }
    }
    // At least one target in the whole raid must be a fighting agent and not only a thing to
    // break.
    EXPECT_GE(agents, 1);
    EXPECT_FALSE(gang->IsRunning());
    EXPECT_EQ(Currencies::Get(CurrencyType::Meat), meat + 25);
    EXPECT_TRUE(
        Save::Instance().GetData<GameProgressSave>()->GetRaidSave().IsEncounterCompleted(EncounterType::SwampGang));
}

}  // namespace vexa::test
