/*
 * Writes a quest list as two JSON assets, a database and the resources that refer to it, and loads
 * them into the game services; Make then builds processors from the chain loaded last, so
 * LoadChain has to run first.
 */
#include "tests/game/progression/quests/QuestFixture.h"

#include "engine/content/Assets.h"
#include "game/progression/quests/QuestProcessorFactory.h"

namespace vexa::test {

QuestsDatabase* QuestFixture::LoadChain(const std::string& quests) {
    // A new path each time: the asset cache keeps what it loaded under a path.
    const std::string path = "assets/quests" + std::to_string(chains++) + ".json";
    Write(path, R"({"type": "QuestsDatabase", "fields": {"_quests": [)" + quests + "]}}");
    // The counter has already moved on, so the first call writes quests0.json and resources1.json;
    // neither name repeats within a fixture.
    const std::string resourcesPath = "assets/resources" + std::to_string(chains) + ".json";
    Write(resourcesPath, R"({"type": "GameResources", "fields": {"_questsDatabase": {"asset": ")" + path + R"("}}})");
    auto loaded = engine::Assets::Load<GameResources>(resourcesPath);
    EXPECT_TRUE(loaded) << loaded.error().message;
    // A failed load fails the test and also clears the previous chain, so no later step runs on
    // old quests.
    resources = loaded ? *loaded : nullptr;
    services->resources = resources;
    return resources != nullptr ? resources->QuestsDatabase() : nullptr;
}

std::unique_ptr<QuestProcessor> QuestFixture::Make(const std::string& id, QuestSave& save) {
    const QuestsDatabase* chain = resources != nullptr ? resources->QuestsDatabase() : nullptr;
    const Quest* quest = chain != nullptr ? chain->GetQuest(id) : nullptr;
    EXPECT_NE(quest, nullptr) << id;
    // EXPECT_NE only records the failure, so this return keeps the null quest from being
    // dereferenced.
    if (quest == nullptr) return nullptr;
    return QuestProcessorFactory::CreateQuestProcessor(*quest, save, nullptr);
}

}  // namespace vexa::test
