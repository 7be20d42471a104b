// A quest chain read by id and by position, and its id map rebuilt on load.
#include "game/core/config/QuestsDatabase.h"

#include <string>
#include <vector>

#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

class QuestsDatabaseTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        quests = LoadAsset<QuestsDatabase>("assets/quests.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
            {"$type": "Quest", "_id": "first"},
            {"$type": "Quest", "_id": "second", "_healPlayerOnComplete": true},
            {"$type": "Quest", "_id": "third"}]}})");
        ASSERT_NE(quests, nullptr);
    }
    QuestsDatabase* quests = nullptr;
};

TEST_F(QuestsDatabaseTest, QuestsByIdAndByPosition) {
    ASSERT_EQ(quests->Quests().size(), 3u);
    const Quest* second = quests->GetQuest("second");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->HealPlayerOnComplete());
    EXPECT_EQ(quests->GetQuest(1), second);

    const std::vector<std::pair<std::string, int>> byId = {
        {"first", 0}, {"second", 1}, {"third", 2}, {"fourth", -1}, {"", -1}};
    for (const auto& [id, index] : byId) {
        SCOPED_TRACE(id);
        EXPECT_EQ(quests->GetQuestIndexById(id), index);
        EXPECT_EQ(quests->GetQuest(id), index < 0 ? nullptr : quests->GetQuest(index));
    }
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(quests->GetQuest(index), nullptr);
    }
}

TEST_F(QuestsDatabaseTest, AnEmptyChainFindsNothing) {
    auto* empty = LoadAsset<QuestsDatabase>("assets/empty.json", R"({"type": "QuestsDatabase"})");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->Quests().empty());
    EXPECT_EQ(empty->GetQuest(0), nullptr);
    EXPECT_EQ(empty->GetQuest("first"), nullptr);
    EXPECT_EQ(empty->GetQuestIndexById("first"), -1);
}

// A repeated id is an authoring error: the first quest keeps the id (as by position), the error names it, and the
// quests after it are still found.
TEST_F(QuestsDatabaseTest, ARepeatedIdKeepsTheFirstQuestAndTheRestOfTheMap) {
    auto* twice = LoadAsset<QuestsDatabase>("assets/twice.json", R"({"type": "QuestsDatabase", "fields": {"_quests": [
        {"$type": "Quest", "_id": "a"},
        {"$type": "Quest", "_id": "a", "_healPlayerOnComplete": true},
        {"$type": "Quest", "_id": "b"}]}})");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(twice->GetQuest("a"), twice->GetQuest(0));
    EXPECT_EQ(twice->GetQuestIndexById("a"), 0);
    EXPECT_EQ(twice->GetQuest("b"), twice->GetQuest(2));
    const std::vector<std::string> errors = Logged(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"a\""), std::string::npos) << errors[0];
}

TEST_F(QuestsDatabaseTest, EveryLoadRebuildsTheIdMap) {
    quests->OnLoaded();
    EXPECT_EQ(quests->GetQuest("third"), quests->GetQuest(2));
    EXPECT_EQ(CountLogged(engine::LogType::Error), 0);
}

}  // namespace
}  // namespace vexa::test
