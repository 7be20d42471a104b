// The quest chain across frames: which quest it sets up, the order of a claim, the record it stores, a restart in the
// middle of a quest, quests that cannot be set up, and the fail-safes that hand out what a quest could not get.
#include "game/progression/quests/QuestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/actors/cinematics/CinematicPlayer.h"
#include "game/core/currencies/Currencies.h"
#include "game/core/level/CurrencySources.h"
#include "game/core/level/NestEvents.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/publishing/AnalyticsEvents.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/QuestSave.h"
#include "tests/game/progression/quests/QuestFixture.h"

namespace vexa::test {
namespace {

// q0 counts ten metal picked up, q1 a nest level, q2 is recruiting (complete at once).
constexpr const char* kChain = R"(
    {"$type": "HaveResourcesQuest", "_id": "q0", "_type": "Metal", "_requirement": 10},
    {"$type": "UpgradeNestLevelQuest", "_id": "q1", "_requirement": 1},
    {"$type": "RecruitMinionsQuest", "_id": "q2"})";

class QuestChainTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        starts = AnalyticsEvents::LevelStartLogged.Subscribe(
            [this](int level) { log.push_back("start " + std::to_string(level)); });
        completes = AnalyticsEvents::LevelCompleteLogged.Subscribe(
            [this](int level) { log.push_back("complete " + std::to_string(level)); });
        started = QuestManager::QuestStarted.Subscribe([this](QuestProcessor* p) {
            log.push_back("started " + (p != nullptr ? p->Quest().Id() : std::string("none")));
        });
        progressed = QuestManager::QuestProgressed.Subscribe([this](QuestProcessor* p) {
            log.push_back("progressed " + p->Quest().Id() + " " + std::to_string(p->Progress()));
        });
    }

    QuestSave& Record() { return *Save::Instance().GetData<QuestSave>(); }
    static std::string Stored() { return engine::Preferences::GetString("QUEST_SAVE"); }

    // A new manager on the store's record, started and given the frames of its set-up.
    QuestManager& Start() {
        manager = engine::SceneObject::Create("Quests")->AddComponent<QuestManager>();
        manager->Init(nullptr, Record());
        manager->StartGame();
        Frames(3);
        return *manager;
    }
    // Everything reaches the disk, and the game starts again on what is there.
    void Restart() {
        ASSERT_TRUE(Save::Instance().ForceSaveToDisk());
        engine::Object::Destroy(&manager->sceneObject());
        Frames(1);
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
        log.clear();
        Start();
    }
    std::string CurrentId() const {
        QuestProcessor* current = manager != nullptr ? manager->CurrentQuest() : nullptr;
        return current != nullptr ? current->Quest().Id() : "none";
    }

    QuestManager* manager = nullptr;
    std::vector<std::string> log;
    engine::Subscription starts, completes, started, progressed;
};

TEST_F(QuestChainTest, AQuestInProgressIsStoredAndResumedAfterARestart) {
    LoadChain(kChain);
    Start();
    EXPECT_EQ(CurrentId(), "q0");
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "started q0"}));

    Currencies::ModifyCurrency(CurrencyType::Metal, 4);
    EXPECT_EQ(log.back(), "progressed q0 4");
    // Each progress change writes the record.
    EXPECT_EQ(Stored(), R"({"_claimed":[],"_questProgress":{"_id":"q0","_progress":4}})");

    Restart();
    EXPECT_EQ(CurrentId(), "q0");
    EXPECT_EQ(manager->CurrentQuest()->Progress(), 4);
    // Every start of the game sends the current quest's level start again.
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "started q0"}));
    Currencies::ModifyCurrency(CurrencyType::Metal, 6);
    EXPECT_TRUE(manager->CurrentQuest()->IsCompleted());
}

// The claim: the id is listed and the level completion counts it before the listeners hear the claim; they still
// see the counter; the stored record holds the id and no counter; the next quest follows across frames.
TEST_F(QuestChainTest, AClaimRunsInItsFixedOrderAndTheNextQuestFollows) {
    LoadChain(kChain);
    Start();
    Currencies::ModifyCurrency(CurrencyType::Metal, 10);
    engine::Subscription claimed = QuestManager::QuestClaimed.Subscribe([this](QuestProcessor* p) {
        log.push_back("claimed " + p->Quest().Id() + (Record().IsQuestClaimed("q0") ? " listed" : " unlisted") +
                      (Record().QuestProgress() != nullptr ? " with counter" : " without counter"));
    });
    log.clear();
    QuestProcessor* first = manager->CurrentQuest();
    first->Claim();
    EXPECT_EQ(log, (std::vector<std::string>{"complete 1", "claimed q0 listed with counter"}));
    EXPECT_EQ(Stored(), R"({"_claimed":["q0"]})");
    // Until the set-up replaces it, the claimed processor stays current; a second tap on it claims nothing more.
    EXPECT_EQ(manager->CurrentQuest(), first);
    EXPECT_TRUE(manager->IsSettingUpQuest());
    first->Claim();
    EXPECT_EQ(Record().ClaimedQuests(), std::vector<std::string>{"q0"});
    // Listeners below the quests read the claimed quest through the core events.
    EXPECT_EQ(QuestEvents::QuestOf(first), &first->Quest());
    EXPECT_EQ(QuestEvents::QuestOf(nullptr), nullptr);

    Frames(3);
    EXPECT_EQ(CurrentId(), "q1");
    EXPECT_EQ(log.back(), "started q1");
    EXPECT_EQ(manager->ClaimedQuestsCount(), 1);

    // Nest level 1 completes q1; its claim leads to q2, complete as soon as it starts, and then to the chain's end.
    Save::Instance().GetData<GameProgressSave>()->GetBaseSave().SetNestLevel(1);
    NestEvents::LevelledUp.Raise(1);
    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_EQ(CurrentId(), "q2");
    EXPECT_TRUE(manager->CurrentQuest()->IsCompleted());
    manager->CurrentQuest()->Claim();
    log.clear();
    Frames(3);
    EXPECT_EQ(CurrentId(), "none");
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(Record().ClaimedQuests(), (std::vector<std::string>{"q0", "q1", "q2"}));
    EXPECT_EQ(Stored(), R"({"_claimed":["q0","q1","q2"]})");
}

// The record may list the running quest already (a record replaced under it, another claim on the way): its claim
// then moves the chain on without listing it a second time.
TEST_F(QuestChainTest, AClaimOfAQuestTheRecordAlreadyListsMovesOnWithoutListingItAgain) {
    LoadChain(kChain);
    Start();
    Currencies::ModifyCurrency(CurrencyType::Metal, 10);
    QuestProcessor* first = manager->CurrentQuest();
    ASSERT_TRUE(first->IsCompleted());
    Record().ClaimQuest("q0");
    first->Claim();
    EXPECT_EQ(Record().ClaimedQuests(), std::vector<std::string>{"q0"});
    EXPECT_EQ(Stored(), R"({"_claimed":["q0"]})");
    Frames(3);
    EXPECT_EQ(CurrentId(), "q1");
    EXPECT_EQ(manager->ClaimedQuestsCount(), 1);
}

TEST_F(QuestChainTest, TheQuestChosenFromTheRecord) {
    struct Case {
        const char* name;
        const char* stored;
        const char* current;
    } cases[] = {
        {"a new record starts at the first quest", R"({"_claimed":[]})", "q0"},
        {"the saved counter's quest, even out of chain order", R"({"_claimed":[],"_questProgress":{"_id":"q1"}})",
         "q1"},
        {"a counter of an unknown quest falls back to the first open one",
         R"({"_claimed":["q0"],"_questProgress":{"_id":"gone","_progress":3}})", "q1"},
        // A record copied at the moment of a claim holds the claimed quest's counter: it must not be played again.
        {"a counter of a claimed quest is passed over",
         R"({"_claimed":["q0"],"_questProgress":{"_id":"q0","_progress":10}})", "q1"},
        {"every quest claimed ends the chain", R"({"_claimed":["q0","q1","q2"]})", "none"},
    };
    LoadChain(kChain);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Preferences::SetString("QUEST_SAVE", c.stored);
        Save::ResetSave();
        log.clear();
        const std::vector<std::string> claimedBefore = Record().ClaimedQuests();
        Start();
        EXPECT_EQ(CurrentId(), c.current);
        EXPECT_EQ(Record().ClaimedQuests(), claimedBefore);
        if (std::string(c.current) == "none") EXPECT_EQ(log, std::vector<std::string>{});
        engine::Object::Destroy(&manager->sceneObject());
        Frames(1);
    }
}

// A plain quest (no kind) stalls nothing: the chain warns, leaves it open for a later set-up and plays the next quest.
// A clear-breakables quest whose collection is not in the scene is set up and done at once, so it cannot stall the
// chain either.
TEST_F(QuestChainTest, AQuestThatCannotBeSetUpIsPassedOverWithAWarning) {
    LoadChain(R"({"$type": "Quest", "_id": "plain"},
                 {"$type": "ClearBreakablesQuest", "_id": "rocks", "_breakablesCollectionId": "none here"},
                 {"$type": "RecruitMinionsQuest", "_id": "recruit"})");
    Start();
    EXPECT_EQ(CurrentId(), "rocks");
    EXPECT_TRUE(manager->CurrentQuest()->IsCompleted());
    const std::vector<std::string> warnings = Logged(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"plain\""), std::string::npos) << warnings[0];
    EXPECT_FALSE(manager->IsQuestClaimed("plain"));

    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_EQ(CurrentId(), "recruit");
    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_EQ(CurrentId(), "none");
    EXPECT_EQ(Record().ClaimedQuests(), (std::vector<std::string>{"rocks", "recruit"}));
}

TEST_F(QuestChainTest, TheDestroyedManagerLeavesNoListenerBehind) {
    LoadChain(kChain);
    Start();
    engine::Object::Destroy(&manager->sceneObject());
    Frames(1);
    manager = nullptr;
    log.clear();
    Currencies::ModifyCurrency(CurrencyType::Metal, 5);
    EXPECT_EQ(log, std::vector<std::string>{});

    // Destroyed while its set-up is under way: the quest it set up stops counting with it.
    auto* early = engine::SceneObject::Create("Quests")->AddComponent<QuestManager>();
    early->Init(nullptr, Record());
    early->StartGame();
    engine::Object::Destroy(&early->sceneObject());
    Frames(3);
    log.clear();
    Currencies::ModifyCurrency(CurrencyType::Metal, 5);
    EXPECT_EQ(log, std::vector<std::string>{});
    EXPECT_EQ(Record().QuestProgress()->Progress(), 0);
}

// A cut-scene asked for at a quest's start holds its QuestStarted back until it ends; one asked for at a claim holds
// the next quest back.
TEST_F(QuestChainTest, ACutSceneOfTheQuestHoldsTheChainUntilItEnds) {
    auto op = LoadScene("Cinematics", R"({"objects": [
        {"id": 1, "name": "Cinematics", "components": [{"type": "CinematicPlayer", "fields": {"_cinematicsMap": {
            "HatchOpen": {"director": {"object": 2, "component": "TimelineDirector"}},
            "FarmGateOpen": {"director": {"object": 3, "component": "TimelineDirector"}}}}}]},
        {"id": 2, "name": "Hatch", "active": false, "components": [{"type": "TimelineDirector", "fields": {
            "duration": 1.0, "timeUpdateMode": "UnscaledGameTime"}}]},
        {"id": 3, "name": "Gate", "active": false, "components": [{"type": "TimelineDirector", "fields": {
            "duration": 1.0, "timeUpdateMode": "UnscaledGameTime"}}]}]})",
                        engine::LoadSceneMode::Additive);
    ASSERT_FALSE(op->failed()) << op->error();
    LoadChain(R"({"$type": "RecruitMinionsQuest", "_id": "first", "_cinematicPlayback": "OnQuestStart",
                  "_cinematic": "HatchOpen"},
                 {"$type": "RecruitMinionsQuest", "_id": "second", "_cinematicPlayback": "OnQuestClaim",
                  "_cinematic": "FarmGateOpen"},
                 {"$type": "RecruitMinionsQuest", "_id": "third"})");
    Start();
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(log, std::vector<std::string>{"start 1"});
    Frames(30, 0.05);
    EXPECT_EQ(log.back(), "started first");

    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_EQ(CurrentId(), "second");
    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
    EXPECT_EQ(CurrentId(), "second");
    Frames(30, 0.05);
    EXPECT_EQ(CurrentId(), "third");
}

// The completion cut-scene plays once the manager hears the quest complete; a quest complete as soon as it is built
// completes before the manager listens, so its cut-scene never plays.
TEST_F(QuestChainTest, TheCompletionCutScenePlaysOnlyForACompletionTheManagerHears) {
    auto op = LoadScene("Cinematics", R"({"objects": [
        {"id": 1, "name": "Cinematics", "components": [{"type": "CinematicPlayer", "fields": {"_cinematicsMap": {
            "HatchOpen": {"director": {"object": 2, "component": "TimelineDirector"}},
            "FarmGateOpen": {"director": {"object": 3, "component": "TimelineDirector"}}}}}]},
        {"id": 2, "name": "Hatch", "active": false, "components": [{"type": "TimelineDirector", "fields": {
            "duration": 1.0, "timeUpdateMode": "UnscaledGameTime"}}]},
        {"id": 3, "name": "Gate", "active": false, "components": [{"type": "TimelineDirector", "fields": {
            "duration": 1.0, "timeUpdateMode": "UnscaledGameTime"}}]}]})",
                        engine::LoadSceneMode::Additive);
    ASSERT_FALSE(op->failed()) << op->error();
    LoadChain(R"({"$type": "RecruitMinionsQuest", "_id": "at once", "_cinematicPlayback": "OnQuestComplete",
                  "_cinematic": "FarmGateOpen"},
                 {"$type": "HaveResourcesQuest", "_id": "metal", "_type": "Metal", "_requirement": 2,
                  "_cinematicPlayback": "OnQuestComplete", "_cinematic": "HatchOpen"})");
    Start();
    EXPECT_EQ(CurrentId(), "at once");
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    manager->CurrentQuest()->Claim();
    Frames(3);
    EXPECT_EQ(CurrentId(), "metal");
    Currencies::ModifyCurrency(CurrencyType::Metal, 1);
    EXPECT_FALSE(CinematicPlayer::IsPlaying());
    Currencies::ModifyCurrency(CurrencyType::Metal, 1);
    EXPECT_TRUE(CinematicPlayer::IsPlaying());
}

class QuestFailSafeTest : public QuestChainTest {
protected:
    void SetUp() override {
        QuestChainTest::SetUp();
        sourceObject = engine::SceneObject::Create("Source");
        CurrencySources::SetFinder([this](CurrencyType type) -> engine::Transform* {
            return type == sourceType ? &sourceObject->transform() : nullptr;
        });
        grants = AnalyticsEvents::CurrencyModifiedLogged.Subscribe(
            [this](CurrencyType type, int amount, const std::string& source) {
                logged.push_back(std::to_string(static_cast<int>(type)) + " " + std::to_string(amount) + " " + source);
            });
    }
    engine::SceneObject* sourceObject = nullptr;
    CurrencyType sourceType = CurrencyType::Meat;
    std::vector<std::string> logged;
    engine::Subscription grants;
};

TEST_F(QuestFailSafeTest, AResourceOrItemNoSceneObjectGivesIsGranted) {
    struct Case {
        const char* name;
        const char* quest;
        CurrencyType type;
        bool hasSource;
        int owned;
        int after;
    } cases[] = {
        {"new pickups without a source: the whole amount",
         R"({"$type": "HaveResourcesQuest", "_id": "f", "_type": "Glass", "_requirement": 30})", CurrencyType::Glass,
         false, 12, 42},
        {"owned amount without a source: what is missing",
         R"({"$type": "HaveResourcesQuest", "_id": "f", "_type": "Glass", "_requirement": 30, "onlyCountNewPickups": false})",
         CurrencyType::Glass, false, 12, 30},
        {"owned amount already covering the requirement: nothing either way",
         R"({"$type": "HaveResourcesQuest", "_id": "f", "_type": "Glass", "_requirement": 30, "onlyCountNewPickups": false})",
         CurrencyType::Glass, false, 45, 45},
        {"a source in the scene: nothing",
         R"({"$type": "HaveResourcesQuest", "_id": "f", "_type": "Glass", "_requirement": 30})", CurrencyType::Glass,
         true, 12, 12},
        {"a payment quest's quest item without a source",
         R"({"$type": "PayResourceAtConstructionQuest", "_id": "f", "_resourceType": "Crank", "_requirement": 3})",
         CurrencyType::Crank, false, 1, 3},
        {"a payment quest's resource is not a quest item: nothing",
         R"({"$type": "PayResourceAtConstructionQuest", "_id": "f", "_resourceType": "Wood", "_requirement": 3})",
         CurrencyType::Wood, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadChain(c.quest);
        sourceType = c.hasSource ? c.type : CurrencyType::Meat;
        Currencies::SetCurrency(c.type, c.owned);
        log.clear();
        Start();
        EXPECT_EQ(Currencies::GetUnreserved(c.type), c.after);
        // The grant is counted by a processor that follows the wallet, but it is not forwarded: the manager
        // attaches last.
        for (const std::string& line : log)
            EXPECT_EQ(line.find("progressed"), std::string::npos) << line;
        engine::Object::Destroy(&manager->sceneObject());
        Frames(1);
        Save::ResetSave();
        Currencies::Init(Save::Instance().GetData<CurrenciesSave>());
    }
    // The item and resource fail-safes are not reported.
    EXPECT_EQ(logged, std::vector<std::string>{});
}

TEST_F(QuestFailSafeTest, WithoutASourceLookupNothingIsGranted) {
    CurrencySources::ResetForTests();
    LoadChain(R"({"$type": "HaveResourcesQuest", "_id": "f", "_type": "Glass", "_requirement": 30})");
    Start();
    EXPECT_EQ(Currencies::GetUnreserved(CurrencyType::Glass), 0);
    EXPECT_EQ(CountLogged(engine::LogType::Warning), 1);
}

constexpr const char* kConstruction = R"({"objects": [
    {"id": 1, "name": "Building", "components": [{"type": "Building", "fields": {"_type": "EvolutionStation",
        "_actions": [{"object": 2, "component": "BuildingConstructionAction"}]}}]},
    {"id": 2, "name": "Action", "components": [{"type": "BuildingConstructionAction", "fields": {"_uid": "c",
        "actionRequirementData": {"asset": "assets/construction.json"}}}]}]})";

// The building fail-safe covers only the quest items of the construction's requirement, only while nothing of that
// item is paid in, and reports each grant.
TEST_F(QuestFailSafeTest, TheBuildingFailSafeGrantsTheMissingQuestItemsOfTheConstruction) {
    Write("assets/construction.json", R"({"type": "BuildingActionRequirementData", "fields": {"_requirements": [
        {"loot": [{"type": "Crank", "amount": 2}, {"type": "Wood", "amount": 5}, {"type": "Tape", "amount": 4},
                  {"type": "Valve", "amount": 1}], "duration": 10},
        {"loot": [], "duration": 10}]}})");
    StartRun(kConstruction);
    SetWallet(CurrencyType::Tape, 3);
    SetWallet(CurrencyType::Valve, 1);
    sourceType = CurrencyType::Valve;
    LoadChain(R"({"$type": "ReachEvolutionQuest", "_id": "evo", "_requirement": 5})");
    Start();
    EXPECT_EQ(Wallet(CurrencyType::Crank), 2);
    EXPECT_EQ(Wallet(CurrencyType::Wood), 0);
    EXPECT_EQ(Wallet(CurrencyType::Tape), 4);
    EXPECT_EQ(Wallet(CurrencyType::Valve), 1);
    EXPECT_EQ(logged, (std::vector<std::string>{"101 2 rewarded_as_failsafe", "104 1 rewarded_as_failsafe"}));
}

}  // namespace
}  // namespace vexa::test
