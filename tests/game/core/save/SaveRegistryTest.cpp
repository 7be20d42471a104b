// The save store finds its 17 stored records by class name; two of them live here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace vexa::test {
namespace {

// Covers QuestSave and AchievementSave together with the other fifteen stored records, so a record
// that is missing from the registry is reported here by its name.
TEST(SaveRegistryTest, TheStoresSeventeenRecordsAreFoundByName) {
    const std::vector<std::string> names = {"PlayerSave",
                                            "QuestSave",
                                            "CurrenciesSave",
                                            "GeneralSave",
                                            "GameProgressSave",
                                            "SettingsSave",
                                            "TutorialSave",
                                            "HuntSave",
                                            "GeneratorSave",
                                            "ConvertersSave",
                                            "ResourceListSave",
                                            "TimeStampSave",
                                            "PopupShowIntervalSave",
                                            "CinematicsSave",
                                            "AchievementSave",
                                            "SkinSave",
                                            "CloudSystemSave"};
    for (const std::string& name : names) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->kind(), engine::TypeKind::Record) << name;
        // A type that cannot be created stops the test here, before New() is called on it.
        ASSERT_TRUE(type->canCreate()) << name;
        // The new record only has to outlive this statement, since nothing but its text is used
        // afterwards.
        auto text = engine::StoredJson::Write(*type, type->New().get());
        ASSERT_TRUE(text) << name << ": " << text.error().message;
        // Reading only has to succeed here; the values read are not compared.
        EXPECT_TRUE(engine::JsonReader::Read(*type, *text)) << name;
    }
    // A new QuestSave is not stored as an empty object: the claimed list is written with nothing
    // in it, while the absent progress counter is left out.
    auto quest = engine::StoredJson::Write(*engine::TypeRegistry::Find("QuestSave"),
                                           engine::TypeRegistry::Find("QuestSave")->New().get());
    ASSERT_TRUE(quest);
    EXPECT_EQ(*quest, R"({"_claimed":[]})");
}

}  // namespace
}  // namespace vexa::test
