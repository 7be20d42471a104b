// Raid encounters on a raid scene of their own: stages in order with their destroy-targets objectives, refused
// starts, failure on the player's death, the reward paid once and flushed with the completion, and the completed
// record across a restart.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldText.h"
#include "framework/save/Save.h"
#include "game/actors/camera/CameraManager.h"
#include "game/actors/targets/AttackInfo.h"
#include "game/core/level/EncounterEvents.h"
#include "game/core/remote/Remote.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/RaidSave.h"
#include "game/progression/raids/AiPowerUnlockedRequirement.h"
#include "game/progression/raids/DestroyTargetsObjective.h"
#include "game/progression/raids/EncounterStage.h"
#include "game/progression/raids/PlayerStatRequirement.h"
#include "tests/game/flow/raids/RaidFixture.h"

namespace vexa::test {

namespace {

// Every encounter and stage event as one word: "encounter started", "stage 1 completed", ...
class EventLog {
public:
    // Registers each handler under the log's own address, which lets the destructor remove exactly
    // these. The handlers hold on to the log and to the watched encounter, so the encounter must
    // outlive the log. Encounter events are noted for any encounter; the watched one serves only
    // to number the stages.
    explicit EventLog(const Encounter& watched) {
        const void* key = this;
        Encounter::Started.Add(key, [this](Encounter&) { words.push_back("encounter started"); });
        Encounter::Completed.Add(key, [this](Encounter&) { words.push_back("encounter completed"); });
        Encounter::Failed.Add(key, [this](Encounter&) { words.push_back("encounter failed"); });
        EncounterStage::Started.Add(key, [this, &watched](EncounterStage& s) { Note(watched, s, "started"); });
        EncounterStage::Completed.Add(key, [this, &watched](EncounterStage& s) { Note(watched, s, "completed"); });
        EncounterStage::Failed.Add(key, [this, &watched](EncounterStage& s) { Note(watched, s, "failed"); });
    }
    // The events are static and outlive the log. A handler left behind would write into a
    // destroyed object on the next raise, so every Add above needs its Remove here.
    ~EventLog() {
        Encounter::Started.Remove(this);
        Encounter::Completed.Remove(this);
        Encounter::Failed.Remove(this);
        EncounterStage::Started.Remove(this);
        EncounterStage::Completed.Remove(this);
        EncounterStage::Failed.Remove(this);
    }
    // The handlers are tied to the original's address; a copy would receive no events, and its
    // destructor would look for a key never registered.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::vector<std::string> words;

private:
    // The number is the one the watched encounter gives. A stage of another encounter comes out as
    // 0, so a log is only clear while the watched encounter is the one being played.
    void Note(const Encounter& watched, EncounterStage& stage, const char* what) {
        words.push_back("stage " + std::to_string(watched.GetStageIndex(stage)) + " " + what);
    }
};

// Looks at the first objective only. Null stands for no stage, no objectives or an objective of
// another kind, so callers either assert on it or rely on a stage they know.
DestroyTargetsObjective* ObjectiveOf(EncounterStage* stage) {
    if (stage == nullptr || stage->GetStageObjectives().empty()) return nullptr;
    return dynamic_cast<DestroyTargetsObjective*>(stage->GetStageObjectives().front());
}

}  // namespace

class RaidEncounterTest : public RaidFixture {};

TEST_F(RaidEncounterTest, PlaysItsStagesInOrderAndEndsOnceTheLastIsDone) {
    LoadRaid({EncounterSpec{}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // Attached before the start so that the very first event is caught.
    EventLog log(*encounter);
    // Hidden until their stage starts.
    std::vector<Target*> first = StageTargets(*encounter, 0);
    // The default spec makes two stages, with two targets in the first and one in the second; the
    // progress texts below follow from that.
    ASSERT_EQ(first.size(), 2u);
    for (Target* hut : first)
        EXPECT_FALSE(hut->sceneObject().activeInHierarchy());

    ASSERT_TRUE(encounter->StartEncounter());
    EXPECT_EQ(RaidScene::ActiveRaid(), encounter);
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 0);
    DestroyTargetsObjective* objective = ObjectiveOf(encounter->CurrentStage());
    ASSERT_NE(objective, nullptr);
    EXPECT_EQ(objective->GetProgressString(), "0/2");
    for (Target* hut : first)
        EXPECT_TRUE(hut->sceneObject().activeInHierarchy() && hut->IsActive());

    int progressed = 0;
    // The subscription's handle is kept in a local so that it lasts as long as the counter it
    // writes to.
    auto counting = objective->Progressed.Subscribe([&progressed] { ++progressed; });
    Kill(*first[0]);
    EXPECT_EQ(objective->GetProgressString(), "1/2");
    EXPECT_FLOAT_EQ(objective->GetProgress(), 0.5f);
    EXPECT_EQ(progressed, 1);
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 0);
    // The last death is a step and the completion: two reports.
    Kill(*first[1]);
    // One report from the first kill plus two from the second makes three.
    EXPECT_EQ(progressed, 3);
    EXPECT_TRUE(objective->IsCompleted());
    // The next stage is already current when Kill returns; no frame has to pass.
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 1);

    Kill(*StageTargets(*encounter, 1).at(0));
    EXPECT_FALSE(encounter->IsRunning());
    // A completed encounter switches off its own object, on top of no longer being the active
    // raid.
    EXPECT_FALSE(encounter->sceneObject().activeSelf());
    EXPECT_EQ(RaidScene::ActiveRaid(), nullptr);
    // A stage's completion comes after what it led to: the next stage's start, or the encounter's end.
    const std::vector<std::string> expected = {"encounter started", "stage 0 started",     "stage 1 started",
                                               "stage 0 completed", "encounter completed", "stage 1 completed"};
    EXPECT_EQ(log.words, expected);
}

TEST_F(RaidEncounterTest, AStageWithNothingToDestroyIsDoneInsideItsStartWithAFullFill) {
    // Zero targets in the first stage, one in the second.
    LoadRaid({EncounterSpec{.stages = {0, 1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    EventLog log(*encounter);
    // Gathered before the start, while the stages may still be inactive, hence the true argument.
    std::vector<EncounterStage*> stages = encounter->sceneObject().GetComponentsInChildren<EncounterStage>(true);
    ASSERT_EQ(stages.size(), 2u);

    ASSERT_TRUE(encounter->StartEncounter());
    DestroyTargetsObjective* empty = ObjectiveOf(stages[0]);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->IsCompleted());
    // With no targets, progress is 0 of 0, so the fraction cannot come from a plain division.
    EXPECT_EQ(empty->GetProgressString(), "0/0");
    // The display's fill must read done, not a division of nothing by nothing.
    EXPECT_FALSE(std::isnan(empty->GetProgress()));
    EXPECT_FLOAT_EQ(empty->GetProgress(), 1.0f);
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 1);
    // "stage 0 started" is absent: the stage was done before its start could be announced. Its
    // completion is still noted, and after the start of stage 1, which it led to.
    const std::vector<std::string> expected = {"encounter started", "stage 1 started", "stage 0 completed"};
    EXPECT_EQ(log.words, expected);
    // What opened nothing on its start has nothing to close.
    EXPECT_FALSE(stages[0]->StartAnnounced());
    EXPECT_TRUE(stages[1]->StartAnnounced());
}

TEST_F(RaidEncounterTest, ThePlayerWalkingInAsksForTheOfferAndTheStartPutsItAway) {
    // Stands in for the interface and writes down each request with the encounter's suffix, so the
    // order of opening and closing can be compared as one list.
    struct RecordingScreens : IEncounterScreens {
        std::vector<std::string> calls;
        void ShowEncounterPopover(Encounter& e) override { calls.push_back("show " + e.NameSuffix()); }
        void HideEncounterPopover(Encounter& e) override { calls.push_back("hide " + e.NameSuffix()); }
    } screens;
    // Only a pointer to the local recorder is handed over, which is why it is set back to null at
    // the end of the test, before the recorder goes.
    Encounter::SetScreens(&screens);
    LoadRaid({EncounterSpec{}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    engine::Collider* body = player->sceneObject().GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    engine::Collider* other = StageTargets(*encounter, 0).at(0)->Collider();
    ASSERT_NE(other, nullptr);

    // A hut's collider enters first: anything but the player must leave the offer closed.
    encounter->OnTriggerEnter(*other);
    EXPECT_TRUE(screens.calls.empty());
    encounter->OnTriggerEnter(*body);
    encounter->OnTriggerExit(*body);
    encounter->OnTriggerEnter(*body);
    ASSERT_TRUE(encounter->StartEncounter());
    // Walking out of a running encounter's ring has no offer left to close.
    encounter->OnTriggerExit(*body);
    // Enter shows, exit hides, entering again shows, and the start hides. The last exit adds
    // nothing, which leaves four calls.
    const std::vector<std::string> expected = {"show GANG", "hide GANG", "show GANG", "hide GANG"};
    EXPECT_EQ(screens.calls, expected);
    Encounter::SetScreens(nullptr);
}

TEST_F(RaidEncounterTest, AStartIsRefusedUntilTheRequirementsHoldAndWhileAnotherRaidRuns) {
    struct Case {
        int evolutionRequired;
        bool starts;
    };
    const int evolution = Player::Evolution();
    // Covers both sides of the limit: a demand equal to the player's evolution is met, one above
    // is not. At evolution 2 the demands are 0, 2, 3 and 7, and the first two start.
    const Case cases[] = {{0, true}, {evolution, true}, {evolution + 1, false}, {evolution + 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("evolution required " + std::to_string(c.evolutionRequired));
        // The cases that start are never played to their end, so the shared raid state is cleared
        // before the next load; a raid still counted as running would refuse the next start.
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.evolutionRequired = c.evolutionRequired}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        EXPECT_EQ(encounter->AreRequirementsMet(), c.starts);
        // The answer of AreRequirementsMet and the result of the start must agree as long as no
        // other raid is running.
        EXPECT_EQ(encounter->StartEncounter(), c.starts);
        EXPECT_EQ(encounter->IsRunning(), c.starts);
        // A refused start leaves every target hidden and nothing running.
        if (!c.starts) {
            EXPECT_EQ(RaidScene::ActiveRaid(), nullptr);
            for (Target* hut : StageTargets(*encounter, 0))
                EXPECT_FALSE(hut->sceneObject().activeInHierarchy());
        }
        // Two frames let the asynchronous unload take effect before the same scene is loaded
        // again.
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Frames(2);
    }

    RaidScene::ResetForTests();
    LoadRaid({EncounterSpec{}, EncounterSpec{.type = "GPJeep"}});
    Encounter* gang = EncounterOf(EncounterType::SwampGang);
    Encounter* jeep = EncounterOf(EncounterType::GPJeep);
    ASSERT_NE(gang, nullptr);
    ASSERT_NE(jeep, nullptr);
    ASSERT_TRUE(gang->StartEncounter());
    // A running encounter refuses its own second start just as it blocks the other one.
    EXPECT_FALSE(gang->StartEncounter());
    EXPECT_FALSE(jeep->StartEncounter());
    EXPECT_FALSE(jeep->IsRunning());
    EXPECT_EQ(RaidScene::ActiveRaid(), gang);
}

TEST_F(RaidEncounterTest, TheRequirementTextsNameTheStatAndItsLevel) {
    struct Case {
        PlayerStat stat;
        const char* label;
    };
    // The label is a text of its own, not the enumerator's name: AiPower reads "Runetech Power".
    const Case cases[] = {{PlayerStat::Evolution, "Evolution"},
                          {PlayerStat::BreakPower, "Break Power"},
                          {PlayerStat::GearPower, "Gear Power"},
                          {PlayerStat::SquadPower, "Squad Power"},
                          {PlayerStat::AiPower, "Runetech Power"}};
    for (const Case& c : cases) {
        const PlayerStatRequirement requirement(c.stat, 4);
        EXPECT_EQ(requirement.GetRequirementLabel(), c.label);
        // The level shown is the one demanded, here 4, not the one the player has.
        EXPECT_EQ(requirement.GetRequirementLevel(), "LVL 4");
    }
}

TEST_F(RaidEncounterTest, AnAiPowerRequirementHoldsOnceThePowerIsOwned) {
    PlayerSave* save = Player::PlayerSave();
    ASSERT_NE(save, nullptr);
    struct Case {
        AiPowerType type;
        const char* label;
    };
    const Case cases[] = {{AiPowerType::Green, "Mask"}, {AiPowerType::Red, "Flamethrower"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // One object is asked both before and after the save changes, which shows that it reads
        // the save on each call and keeps no answer from its construction.
        const AiPowerUnlockedRequirement requirement(c.type);
        EXPECT_EQ(requirement.GetRequirementLabel(), c.label);
        // Level 0 means not owned, and level 1 is already enough. Writing 0 first makes the check
        // independent of what the save held before.
        save->SetAiPower(c.type, 0);
        EXPECT_FALSE(requirement.IsRequirementMet());
        // The level text carries its own colour tags, so the wording and the colour change
        // together.
        EXPECT_EQ(requirement.GetRequirementLevel(), "<color=red>Missing</color>");
        save->SetAiPower(c.type, 1);
        EXPECT_TRUE(requirement.IsRequirementMet());
        EXPECT_EQ(requirement.GetRequirementLevel(), "<color=green>Equipped</color>");
    }
}

TEST_F(RaidEncounterTest, ARespawnFailsAnEncounterThatSaysSoAndItCanBePlayedAgainFromTheStart) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = true}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    // The first stage done, the second under way.
    for (Target* hut : StageTargets(*encounter, 0))
        Kill(*hut);
    ASSERT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 1);
    // Attached only now, so the starts and completions of the first stage stay out of the list.
    EventLog log(*encounter);
    int failures = 0;
    // EncounterEvents is a separate channel from the static events the log listens to, so it is
    // counted on its own.
    auto counting = EncounterEvents::Failed.Subscribe([&failures](IRaidEncounter&) { ++failures; });

    // The failure hangs on the respawn, not on the moment of death; reviving is enough to trigger
    // it.
    player->Revive();
    // Every stage fails once, the completed one and the one under way alike.
    const std::vector<std::string> expected = {"stage 0 failed", "stage 1 failed", "encounter failed"};
    EXPECT_EQ(log.words, expected);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(encounter->IsRunning());
    EXPECT_EQ(RaidScene::ActiveRaid(), nullptr);
    // The stages are looked up again only after two frames, which gives the reset time to finish.
    Frames(2);

    // Fresh stages: nothing of the failed attempt is left, the targets are hidden again at full health.
    std::vector<EncounterStage*> stages = encounter->sceneObject().GetComponentsInChildren<EncounterStage>(true);
    ASSERT_EQ(stages.size(), 2u);
    for (EncounterStage* stage : stages)
        EXPECT_FALSE(stage->IsCompleted());
    // Still two: the fresh stages replace the old ones instead of being added to them.
    EXPECT_EQ(encounter->GetStageCount(), 2);
    ASSERT_TRUE(encounter->StartEncounter());
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 0);
    // Fetched anew, since pointers taken before the failure may belong to the discarded stages.
    std::vector<Target*> again = StageTargets(*encounter, 0);
    ASSERT_EQ(again.size(), 2u);
    for (Target* hut : again)
        EXPECT_TRUE(hut->IsAlive() && hut->sceneObject().activeInHierarchy());
    EXPECT_EQ(ObjectiveOf(encounter->CurrentStage())->GetProgressString(), "0/2");
    for (int stage = 0; stage < 2; ++stage)
        for (Target* hut : StageTargets(*encounter, stage))
            Kill(*hut);
    EXPECT_TRUE(
        Save::Instance().GetData<GameProgressSave>()->GetRaidSave().IsEncounterCompleted(EncounterType::SwampGang));
    // One full reward: the failed attempt paid nothing, and it did not stop the second from
    // paying.
    EXPECT_EQ(Gems(), 7);
}

TEST_F(RaidEncounterTest, WithoutTheFlagARespawnLeavesTheEncounterRunning) {
    LoadRaid({EncounterSpec{.failOnPlayerDeath = false}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // With nothing running a respawn changes nothing either.
    player->Revive();
    EXPECT_EQ(RaidScene::ActiveRaid(), nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    // One hut of two is brought down so that there is progress to lose; a silent reset would read
    // "0/2" below.
    Kill(*StageTargets(*encounter, 0).at(0));
    // Attached after the start and the kill, so an empty list means the respawn raised no event at
    // all.
    EventLog log(*encounter);

    player->Revive();
    EXPECT_TRUE(log.words.empty());
    EXPECT_TRUE(encounter->IsRunning());
    EXPECT_EQ(RaidScene::ActiveRaid(), encounter);
    EXPECT_EQ(ObjectiveOf(encounter->CurrentStage())->GetProgressString(), "1/2");
}

TEST_F(RaidEncounterTest, StartingAndEndingHealThePlayer) {
    LoadRaid({EncounterSpec{.stages = {1, 1}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    // The player must be hurt before the start, or the heal could not be seen.
    player->ModifyHealth(-(player->MaxHealth() / 2));
    ASSERT_LT(player->CurrentHealth(), player->MaxHealth());
    ASSERT_TRUE(encounter->StartEncounter());
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());

    Kill(*StageTargets(*encounter, 0).at(0));
    // A fresh wound after the heal at the start and before the last kill, so full health below can
    // only come from the encounter's end.
    player->ModifyHealth(-10);
    Kill(*StageTargets(*encounter, 1).at(0));
    EXPECT_FALSE(encounter->IsRunning());
    EXPECT_EQ(player->CurrentHealth(), player->MaxHealth());
}

TEST_F(RaidEncounterTest, TheCameraWidensWhileTheEncounterRunsAndNoLongerOnceItEndsOrFails) {
    // The camera manager is made here and entered in the level, where the encounter can reach it.
    auto* cameras = engine::SceneObject::Create("Cameras")->AddComponent<CameraManager>();
    Level().cameras = engine::Ref<CameraManager>(cameras);
    // Read from the remote settings, so the test follows the configured value.
    const float wide = static_cast<float>(Remote::RaidEncounterFov());
    // One camera manager serves both rounds, the failed one first. An offset left behind by the
    // failure would show in the check before the second start.
    for (const bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "failed" : "completed");
        RaidScene::ResetForTests();
        LoadRaid({EncounterSpec{.failOnPlayerDeath = true}});
        Encounter* encounter = EncounterOf(EncounterType::SwampGang);
        ASSERT_NE(encounter, nullptr);
        EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, 0.0f);
        ASSERT_TRUE(encounter->StartEncounter());
        EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, wide);
        if (dies) {
            player->Revive();
        } else {
            for (int stage = 0; stage < 2; ++stage)
                for (Target* hut : StageTargets(*encounter, stage))
                    Kill(*hut);
        }
        EXPECT_FALSE(encounter->IsRunning());
        EXPECT_FLOAT_EQ(cameras->CameraSettings().fovOffset, 0.0f);
        // Each round ends by unloading its scene, so the next lookup finds the new encounter and
        // not the old one.
        auto unload = engine::SceneManager::UnloadSceneAsync("__Raid_01");
        Frames(2);
    }
}

TEST_F(RaidEncounterTest, TheRewardIsPaidOnceAndReachesTheDiskInTheSameFlushAsTheCompletion) {
    LoadRaid({EncounterSpec{.gemReward = 7}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    for (Target* hut : StageTargets(*encounter, 0))
        Kill(*hut);
    // Finishing a stage pays nothing; the reward waits for the whole encounter.
    EXPECT_EQ(Gems(), 0);
    // Taken just before the deciding kill, so the rise below belongs to the completion and not to
    // the set-up or the first stage.
    const int appliesBefore = store->applyCount();

    Kill(*StageTargets(*encounter, 1).at(0));
    EXPECT_EQ(Gems(), 7);
    // Both are on disk without waiting for a later save: a game killed now keeps the pair.
    EXPECT_GT(store->applyCount(), appliesBefore);
    // The flushed text is searched literally, so these checks depend on how the saves are written,
    // down to the missing space after the colon.
    EXPECT_NE(Flushed("CURRENCIES_SAVE").find("\"12\":7"), std::string::npos) << Flushed("CURRENCIES_SAVE");
    EXPECT_NE(Flushed("GAME_PROGRESS_SAVE").find("\"_completedEncounters\":[1]"), std::string::npos)
        << Flushed("GAME_PROGRESS_SAVE");
    // Whatever still reports a death or a completion pays nothing more.
    EncounterEvents::Completed.Raise(EncounterType::SwampGang);
    // The completion event is only a notice. Raising it by hand must not reach the payment, or any
    // repeated report would pay again.
    EXPECT_EQ(Gems(), 7);
    // The whole list is compared, so a second entry for the same encounter would fail here.
    EXPECT_EQ(Save::Instance().GetData<GameProgressSave>()->GetRaidSave().CompletedEncounters(),
              std::vector<EncounterType>{EncounterType::SwampGang});
}

TEST_F(RaidEncounterTest, AGameKilledMidEncounterFindsItWaitingAndUnpaid) {
    // Kept in a variable because the restart has to rebuild the very same scene.
    const std::vector<EncounterSpec> scene = {EncounterSpec{}};
    LoadRaid(scene);
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    for (Target* hut : StageTargets(*encounter, 0))
        Kill(*hut);
    // Forces the save with one stage done, so the restart reads what a game stopped at this point
    // would have left on disk.
    ASSERT_TRUE(static_cast<bool>(Save::Instance().ForceSaveToDisk()));

    Restart(scene);
    // The restart replaces the scene, so the earlier pointer must not be used any more.
    encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    EXPECT_TRUE(encounter->sceneObject().activeSelf());
    EXPECT_FALSE(encounter->IsRunning());
    EXPECT_EQ(Gems(), 0);
    EXPECT_FALSE(
        Save::Instance().GetData<GameProgressSave>()->GetRaidSave().IsEncounterCompleted(EncounterType::SwampGang));
    ASSERT_TRUE(encounter->StartEncounter());
    // Progress within an encounter is not kept: the stage finished before the restart has to be
    // played again.
    EXPECT_EQ(encounter->GetStageIndex(*encounter->CurrentStage()), 0);
}

TEST_F(RaidEncounterTest, ACompletedEncounterStaysHiddenAfterARestartAndItsRewardIsNotPaidAgain) {
    // The second encounter is never played and serves as the contrast: it must come back ready
    // while the first stays away.
    const std::vector<EncounterSpec> scene = {EncounterSpec{}, EncounterSpec{.type = "GPJeep", .gemReward = 3}};
    LoadRaid(scene);
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    for (int stage = 0; stage < 2; ++stage)
        for (Target* hut : StageTargets(*encounter, stage))
            Kill(*hut);
    ASSERT_EQ(Gems(), 7);

    Restart(scene);
    // Still 7 after loading, so setting up a completed encounter pays nothing.
    EXPECT_EQ(Gems(), 7);
    Encounter* done = EncounterOf(EncounterType::SwampGang);
    // The encounter's object still exists and can be found; it is only switched off.
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->sceneObject().activeSelf());
    // Never set up: its stages were never gathered.
    EXPECT_EQ(done->GetStageCount(), 0);
    Encounter* other = EncounterOf(EncounterType::GPJeep);
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->sceneObject().activeSelf());
    // The open encounter did gather its stages, so the zero above comes from the completion and
    // not from the restart.
    EXPECT_EQ(other->GetStageCount(), 2);
}

TEST_F(RaidEncounterTest, TheRevealTargetIsTheNearestLivingTargetAndNoneWithoutTheFlag) {
    LoadRaid({EncounterSpec{.stages = {3}}, EncounterSpec{.type = "GPJeep", .revealTargetOnClick = false}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    ASSERT_TRUE(encounter->StartEncounter());
    std::vector<Target*> huts = StageTargets(*encounter, 0);
    ASSERT_EQ(huts.size(), 3u);
    DestroyTargetsObjective* objective = ObjectiveOf(encounter->CurrentStage());
    ASSERT_NE(objective, nullptr);
    // Standing on the first hut puts it at distance zero, which settles which one is nearest.
    player->transform().SetPosition(huts[0]->transform().position());
    EXPECT_EQ(objective->GetRevealTarget(), &huts[0]->transform());
    Kill(*huts[0]);
    // The player has not moved, so the dead hut is still the closest. Passing it over leaves the
    // second, which is nearer than the third.
    EXPECT_EQ(objective->GetRevealTarget(), &huts[1]->transform());

    Encounter* unrevealed = EncounterOf(EncounterType::GPJeep);
    ASSERT_NE(unrevealed, nullptr);
    std::vector<EncounterStage*> stages = unrevealed->sceneObject().GetComponentsInChildren<EncounterStage>(true);
    ASSERT_FALSE(stages.empty());
    // Without the flag the result is null, so whoever asks for a reveal target must be ready for
    // none.
    EXPECT_EQ(ObjectiveOf(stages[0])->GetRevealTarget(), nullptr);
}

TEST_F(RaidEncounterTest, ATargetDeadBeforeItsStageIsNeitherCountedNorRevealed) {
    LoadRaid({EncounterSpec{.stages = {2}}});
    Encounter* encounter = EncounterOf(EncounterType::SwampGang);
    ASSERT_NE(encounter, nullptr);
    std::vector<EncounterStage*> stages = encounter->sceneObject().GetComponentsInChildren<EncounterStage>(true);
    ASSERT_EQ(stages.size(), 1u);
    // Woken and killed before the start, as a hut knocked down by something else would be.
    stages[0]->sceneObject().SetActive(true);
    std::vector<Target*> huts = StageTargets(*encounter, 0);
    ASSERT_EQ(huts.size(), 2u);
    // Killed while the encounter is not yet running, so this death is no step towards the
    // objective.
    Kill(*huts[0]);
    ASSERT_TRUE(encounter->StartEncounter());
    DestroyTargetsObjective* objective = ObjectiveOf(stages[0]);
    // The total is taken from those alive at the start: two placed less one dead makes one. The
    // dead hut is not credited as progress either, or this would read "1/2".
    EXPECT_EQ(objective->GetProgressString(), "0/1");
    // The player stands on the dead hut, so a choice by distance alone would pick the wrong one.
    player->transform().SetPosition(huts[0]->transform().position());
    EXPECT_EQ(objective->GetRevealTarget(), &huts[1]->transform());
}

TEST_F(RaidEncounterTest, TheNamesIndexesAndCameraRequestReadAsTheDisplaysExpect) {
    LoadRaid({EncounterSpec{}, EncounterSpec{.type = "GPJeep", .suffix = ""}});
    Encounter* gang = EncounterOf(EncounterType::SwampGang);
    Encounter* jeep = EncounterOf(EncounterType::GPJeep);
    ASSERT_NE(gang, nullptr);
    ASSERT_NE(jeep, nullptr);
    EXPECT_EQ(gang->GetRaidName(), Remote::RaidName() + " GANG");
    // The space stands without a suffix too.
    EXPECT_EQ(jeep->GetRaidName(), Remote::RaidName() + " ");
    std::vector<EncounterStage*> foreign = jeep->sceneObject().GetComponentsInChildren<EncounterStage>(true);
    ASSERT_EQ(foreign.size(), 2u);
    // The foreign stage is second in its own encounter, yet the answer is 0, the same as for the
    // first stage. The index alone therefore does not tell whether a stage belongs to the
    // encounter.
    EXPECT_EQ(gang->GetStageIndex(*foreign[1]), 0);
    // The settings can be read from an encounter that has not started; they state what it asks for
    // and do not by themselves move the camera.
    EXPECT_FLOAT_EQ(gang->GetCameraSettings().fovOffset, static_cast<float>(Remote::RaidEncounterFov()));
    EXPECT_EQ(gang->RevealTarget(), &gang->transform());
    // A type with no encounter in this scene gives null, so callers must check the result.
    EXPECT_EQ(raid->GetEncounter(EncounterType::TreeTower), nullptr);
}

}  // namespace vexa::test
