// The quest chain's record-side queries and the claim of expired quests at Init.
#include "game/progression/quests/QuestManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "framework/save/Save.h"
#include "game/actors/player/Player.h"
#include "game/core/level/QuestEvents.h"
#include "game/core/save/QuestSave.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

using Ids = std::vector<std::string>;

// q0, q2 and q4 may expire.
constexpr const char* kChain = R"({"type": "QuestsDatabase", "fields": {"_quests": [
    {"$type": "Quest", "_id": "q0", "_canExpire": true},
    {"$type": "Quest", "_id": "q1"},
    {"$type": "Quest", "_id": "q2", "_canExpire": true},
    {"$type": "Quest", "_id": "q3"},
    {"$type": "Quest", "_id": "q4", "_canExpire": true},
    {"$type": "Quest", "_id": "q5"}]}})";

// Every test starts with a fresh six-quest chain and a manager on which Init has not yet been
// called, so the test itself decides which record the manager reads.
class QuestManagerTest : public ConfigFixture {
protected:
    // The quest file has to be written before the resources that refer to it are loaded. A null
    // result ends SetUp at the assertion, and gtest then skips the test body.
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("assets/quests.json", kChain);
        resources = LoadAsset<GameResources>(
            "assets/resources.json",
            R"({"type": "GameResources", "fields": {"_questsDatabase": {"asset": "assets/quests.json"}}})");
        ASSERT_NE(resources, nullptr);
        StartGameServices(resources);
        manager = engine::SceneObject::Create("Level")->AddComponent<QuestManager>();
    }
    // Claims in the order given, so the record's list has the same order as ids. Ids outside the
    // chain are kept too.
    static QuestSave Claimed(const Ids& ids) {
        QuestSave save;
        for (const std::string& id : ids)
            save.ClaimQuest(id);
        return save;
    }

    GameResources* resources = nullptr;
    QuestManager* manager = nullptr;
};

// With q1 and q3 claimed the highest index is 3, so indexes 0 to 2 are considered: q0 and q2 may
// expire and are appended behind the existing ids, while q1 stays where it was. The highest quest
// itself is not part of that range.
TEST_F(QuestManagerTest, InitClaimsTheExpiredQuestsBeforeTheHighestClaimedOneInChainOrder) {
    struct Case {
        const char* name;
        Ids before, after;
    } cases[] = {
        {"nothing claimed", {}, {}},
        {"only the first", {"q0"}, {"q0"}},
        {"q3 claimed, q0 and q2 expire", {"q1", "q3"}, {"q1", "q3", "q0", "q2"}},
        {"q4 at the highest stays open", {"q4"}, {"q4", "q0", "q2"}},
        {"the last claimed, q4 expires too", {"q5"}, {"q5", "q0", "q2", "q4"}},
        {"an id outside the chain raises nothing", {"gone"}, {"gone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestSave save = Claimed(c.before);
        // One manager serves all the cases, so each Init must replace the record of the case
        // before, which is gone by then.
        manager->Init(nullptr, save);
        EXPECT_EQ(save.ClaimedQuests(), c.after);
        EXPECT_EQ(manager->ClaimedQuestsCount(), static_cast<int>(c.after.size()));
        // Init again on the same record adds nothing.
        manager->Init(nullptr, save);
        EXPECT_EQ(save.ClaimedQuests(), c.after);
    }
}

TEST_F(QuestManagerTest, QueriesReadTheRecordGivenAtInit) {
    QuestSave save = Claimed({"q1", "q0", "q3", "elsewhere", "q2", "q4", "q5"});
    manager->Init(nullptr, save);
    EXPECT_EQ(manager->ClaimedQuestsCount(), 7);
    EXPECT_TRUE(manager->IsQuestClaimed("q3"));
    EXPECT_TRUE(manager->IsQuestClaimed("elsewhere"));
    EXPECT_FALSE(manager->IsQuestClaimed("Q3"));
    // The result is the index minus the number of claimed ids and may go negative: 5 - 7 = -2.
    // "elsewhere" is among the 7 although the chain has no such quest.
    EXPECT_EQ(manager->QuestsRemainingUntilQuestIndex(5), -2);
    EXPECT_EQ(manager->QuestsRemainingUntilQuestIndex(7), 0);
    // INT_MIN - 7 does not fit an int, so the result has to stop at INT_MIN instead of
    // overflowing.
    EXPECT_EQ(manager->QuestsRemainingUntilQuestIndex(INT_MIN), INT_MIN);
    EXPECT_EQ(manager->GetFirstNotCompletedQuestId(), std::nullopt);

    // The change goes straight to the record without another Init, so the manager must read the
    // caller's object and not a copy. The count drops from 7 to 6.
    save.ForceRemoveQuestFromClaimed("q2");
    EXPECT_EQ(manager->GetFirstNotCompletedQuestId(), std::optional<std::string>("q2"));
    EXPECT_EQ(manager->ClaimedQuestsCount(), 6);
}

// The index is a place in the chain, not in the claimed list: q4 followed by q1 gives 4. A record
// without a chain quest gives -1.
TEST_F(QuestManagerTest, TheHighestClaimedIndexOfAnyRecord) {
    struct Case {
        Ids claimed;
        int highest;
    } cases[] = {{{}, -1}, {{"gone"}, -1}, {{"q0"}, 0}, {{"q4", "q1"}, 4}, {{"q5", "q0"}, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.claimed));
        EXPECT_EQ(QuestManager::HighestClaimedQuestIndex(Claimed(c.claimed)), c.highest);
    }
}

// The record given at Init is the store's: after the store reloads, the queries read the record it holds then.
TEST_F(QuestManagerTest, QueriesReadTheStoresRecordAgainAfterTheStoreReloads) {
    engine::Preferences::SetString("QUEST_SAVE", R"({"_claimed":["q0"]})");
    Save::ResetSave();
    manager->Init(nullptr, *Save::Instance().GetData<QuestSave>());
    EXPECT_EQ(manager->ClaimedQuestsCount(), 1);

    engine::Preferences::SetString("QUEST_SAVE", R"({"_claimed":["q0","q1","q3"]})");
    Save::Instance().Reset();
    // Init on this record would also claim q2, which may expire and lies before q3, making 4. A
    // reload alone claims nothing, so the count is 3.
    EXPECT_EQ(manager->ClaimedQuestsCount(), 3);
    EXPECT_TRUE(manager->IsQuestClaimed("q3"));
    // The search stops at the first gap in chain order, even though the later q3 is claimed.
    EXPECT_EQ(manager->GetFirstNotCompletedQuestId(), std::optional<std::string>("q2"));

    engine::Preferences::SetString("QUEST_SAVE", R"({"_claimed":[]})");
    Save::ResetSave();
    EXPECT_EQ(manager->ClaimedQuestsCount(), 0);
    EXPECT_EQ(manager->GetFirstNotCompletedQuestId(), std::optional<std::string>("q0"));
}

TEST_F(QuestManagerTest, ThePlayerGivenAtInitReadsAsNoneOnceDestroyed) {
    auto* player = engine::SceneObject::Create("Player")->AddComponent<Player>();
    QuestSave save;
    manager->Init(player, save);
    EXPECT_EQ(manager->Player(), player);

    engine::Object::Destroy(&player->sceneObject());
    EXPECT_EQ(manager->Player(), player);  // alive to the end of the frame
    // Destruction takes effect when the frame runs. From here on the local pointer is stale and
    // must not be used.
    Frames(1);
    EXPECT_EQ(manager->Player(), nullptr);
    EXPECT_EQ(manager->ClaimedQuestsCount(), 0);
}

// Listeners below this layer subscribe through QuestEvents and must hear what the manager raises.
TEST_F(QuestManagerTest, TheStaticEventsAreTheCoreEvents) {
    // Equal addresses mean both names refer to one event object; two separate events would split
    // the listeners.
    EXPECT_EQ(&QuestManager::QuestStarted, &QuestEvents::QuestStarted);
    EXPECT_EQ(&QuestManager::QuestProgressed, &QuestEvents::QuestProgressed);
    EXPECT_EQ(&QuestManager::QuestClaimed, &QuestEvents::QuestClaimed);
    int heard = 0;
    engine::Subscription sub = QuestEvents::QuestClaimed.Subscribe([&](QuestProcessor*) { ++heard; });
    QuestManager::QuestClaimed.Raise(nullptr);
    EXPECT_EQ(heard, 1);
}

TEST_F(QuestManagerTest, BeforeInitNothingIsClaimed) {
    EXPECT_EQ(manager->ClaimedQuestsCount(), 0);
    EXPECT_FALSE(manager->IsQuestClaimed("q0"));
    EXPECT_EQ(manager->QuestsRemainingUntilQuestIndex(3), 3);
    // Without a record there is no answer, not even q0. An empty record differs: there the first
    // quest of the chain is returned.
    EXPECT_EQ(manager->GetFirstNotCompletedQuestId(), std::nullopt);
    EXPECT_EQ(manager->CurrentQuest(), nullptr);
}

}  // namespace
}  // namespace vexa::test
