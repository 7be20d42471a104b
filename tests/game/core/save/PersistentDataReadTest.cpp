// Every record the game stores, written after a stretch of play and read back the way the save store loads it: the
// read straight from the tokens must give what reading the parsed document gives, and write the same text again.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/json/JsonReader.h"
#include "engine/json/StreamingRecordReader.h"
#include "framework/save/PersistentData.h"
#include "framework/save/Save.h"
#include "game/core/save/AchievementSave.h"
#include "game/core/save/ConvertersSave.h"
#include "game/core/save/CurrenciesSave.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/save/QuestSave.h"
#include "game/core/save/SkinSave.h"
#include "game/core/save/TutorialSave.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// The record written back, or the error, as one text to compare.
std::string Outcome(const engine::Result<engine::InstancePtr>& read, const engine::TypeInfo& type) {
    if (!read) return "error: " + read.error().message;
    auto text = PersistentData::Serialize(read->get(), type);
    return text ? *text : "unwritable: " + text.error().message;
}

engine::Result<engine::InstancePtr> ReadThroughDocument(std::string_view text, const engine::TypeInfo& type) {
    auto root = engine::JsonReader::Parse(text);
    if (!root) return tl::unexpected(root.error());
    return engine::JsonReader::ReadDocument(type, *root, PersistentData::GetSerializerSettings().read);
}

// Nested records at every level the game has them: buildings by number with their actions by name, world objects
// with untyped values, minions, encounters, quest progress and converters' states.
void Play(Save& store) {
    store.GetData<PlayerSave>()->SetSquadPower(12);
    QuestSave& quests = *store.GetData<QuestSave>();
    quests.ClaimQuest("quest_2");
    quests.ClaimQuest("quest_10");
    quests.GetOrCreateQuestProgressSave("quest_11").SetProgress(7);
    store.GetData<CurrenciesSave>()->SetCurrencyCount(CurrencyType::Meat, 107);
    GameProgressSave& progress = *store.GetData<GameProgressSave>();
    for (SceneSave* scene :
         {static_cast<SceneSave*>(&progress.GetBaseSave()), static_cast<SceneSave*>(&progress.GetRaidSave())}) {
        // Numbers 2 and 12 sort the other way as key texts.
        for (int b : {2, 12, 3}) {
            BuildingSave& building = scene->GetBuildingSave(static_cast<BuildingType>(b));
            building.IncrementLevel();
            ActionSave& action = building.GetActionSave("upgrade_" + std::to_string(b));
            action.SetTimestamp(1'700'000'000 + b);
            action.ModifyPaidResource(1, 25);
            building.GetActionSave("b_" + std::to_string(b));
        }
        scene->UnlockArea(static_cast<AreaType>(2));
        for (int o = 0; o < 3; ++o) {
            UniqueObjectsSave::ObjectData data{{"broken", o == 1}, {"health", 40 - o}};
            data["position"] = nlohmann::json::array({o * 1.5, 0.0, -0.25, nullptr});
            data["tags"] = nlohmann::json{{"z", "last"}, {"a", {{"deep", o}}}};
            scene->UniqueObjects().Capture("object_" + std::to_string(o), &data);
        }
    }
    progress.GetBaseSave().UnlockMinion(static_cast<AgentType>(101));
    progress.GetBaseSave().GetMinionSave(static_cast<AgentType>(101)).SetLevel(2);
    progress.GetRaidSave().SetEncounterCompleted(static_cast<EncounterType>(3));
    store.GetData<TutorialSave>()->CompleteTutorial(static_cast<TutorialType>(1));
    ConvertersSave& converters = *store.GetData<ConvertersSave>();
    converters.GetConverterSave(static_cast<ConverterType>(1)).GetConversionSateSave(CurrencyType::Meat).timestamp = 9;
    store.GetData<AchievementSave>()->AddAchievement(AchievementType::Ghouls, 350);
    store.GetData<SkinSave>()->SetSkinUnlocked(SkinType::Toxic);
}

class PersistentDataReadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Save::ResetSave();
    }
    void TearDown() override {
        Save::ResetSave();
        EngineFixture::TearDown();
    }

    // Each record's stored text, read back both ways.
    void ExpectEveryRecordReadsAsTheDocumentDoes() {
        const engine::ReadOptions& options = PersistentData::GetSerializerSettings().read;
        for (ISave* save : Save::Instance().Saves()) {
            const engine::TypeInfo& type = save->SaveType();
            SCOPED_TRACE(type.name());
            ASSERT_NE(save->RawData(), nullptr);
            auto text = PersistentData::Serialize(save->RawData(), type);
            ASSERT_TRUE(text) << text.error().message;
            EXPECT_EQ(Outcome(PersistentData::Deserialize(*text, type), type), *text);
            EXPECT_EQ(Outcome(ReadThroughDocument(*text, type), type), *text);
            engine::InstancePtr record = type.New();
            EXPECT_TRUE(engine::StreamingRecordReader::TryRead(type, record.get(), *text, options)) << *text;
        }
    }
};

TEST_F(PersistentDataReadTest, FreshRecordsReadFromTheirTokens) {
    ExpectEveryRecordReadsAsTheDocumentDoes();
}

TEST_F(PersistentDataReadTest, RecordsAfterPlayReadFromTheirTokensAsTheDocumentReadsThem) {
    Play(Save::Instance());
    ExpectEveryRecordReadsAsTheDocumentDoes();
    // The nested records are really there: a text that lost them would pass the comparison too.
    auto text = PersistentData::Serialize(*Save::Instance().GetData<GameProgressSave>());
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("12":{)"), std::string::npos) << *text;
    EXPECT_NE(text->find(R"("upgrade_12":{)"), std::string::npos) << *text;
}

}  // namespace
}  // namespace vexa::test
