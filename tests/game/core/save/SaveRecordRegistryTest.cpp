// Every record class of is registered once under its class name as a plain record, can be made by name
// (as the save store does through TypeRegistry::Find), and the enumerations the records use are registered with their
// fixed values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/StoredJson.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/save/GameProgressSave.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/types/AchievementType.h"
#include "game/core/types/AgentType.h"
#include "game/core/types/AiPowerType.h"
#include "game/core/types/AreaType.h"
#include "game/core/types/BuildingType.h"
#include "game/core/types/CinematicType.h"
#include "game/core/types/ConverterType.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/types/EncounterType.h"
#include "game/core/types/SkinType.h"
#include "game/core/types/TutorialType.h"

namespace vexa::test {
namespace {

// Lookup is by exact string, so each entry has to match the name its type is registered under.
const std::vector<std::string> kRecordNames = {
    "PlayerSave",        "CurrenciesSave", "GeneralSave",     "GameProgressSave", "SceneSave",
    "VexaBaseSave",      "MinionSave",     "RaidSave",        "BuildingSave",     "ActionSave",
    "UniqueObjectsSave", "SettingsSave",   "TutorialSave",    "HuntSave",         "GeneratorSave",
    "ConvertersSave",    "ConverterSave",  "ConversionState", "ResourceListSave", "TimeStampSave",
    "CinematicsSave",    "SkinSave",       "CloudSystemSave", "QuestProgress",    "PopupShowIntervalSave"};

// The stored records of this library among the store's 17 (QuestSave and AchievementSave are progression's).
const std::vector<std::string> kStoredNames = {
    "PlayerSave",     "CurrenciesSave", "GeneralSave",    "GameProgressSave", "SettingsSave",  "TutorialSave",
    "HuntSave",       "GeneratorSave",  "ConvertersSave", "ResourceListSave", "TimeStampSave", "PopupShowIntervalSave",
    "CinematicsSave", "SkinSave",       "CloudSystemSave"};

TEST(SaveRecordRegistryTest, EveryRecordIsARegisteredPlainRecord) {
    for (const std::string& name : kRecordNames) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        // Asserted, not just expected, because the following lines dereference the pointer.
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->name(), name);
        EXPECT_EQ(type->kind(), engine::TypeKind::Record) << name;
        // A type known only by name is made through New(), as StoredRecordsRoundTripByName does
        // below, so it has to be creatable.
        EXPECT_TRUE(type->canCreate()) << name;
    }
    // Lookup by C++ type and lookup by name must end at the same TypeInfo object; the two pointers
    // are compared.
    EXPECT_EQ(engine::TypeRegistry::Find<PlayerSave>(), engine::TypeRegistry::Find("PlayerSave"));
}

// Searches each problem text for a record name in single quotes, so that only a whole quoted name
// matches. Problems that name other types do not fail this test.
TEST(SaveRecordRegistryTest, NoRegistrationProblemNamesARecord) {
    for (const std::string& problem : engine::TypeRegistry::Problems()) {
        for (const std::string& name : kRecordNames)
            EXPECT_EQ(problem.find("'" + name + "'"), std::string::npos) << problem;
    }
}

TEST(SaveRecordRegistryTest, SceneRecordsDeriveFromSceneSave) {
    const engine::TypeInfo* scene = engine::TypeRegistry::Find("SceneSave");
    ASSERT_NE(scene, nullptr);
    // base() is compared by address, so the link must lead to the very TypeInfo that the registry
    // returns for SceneSave.
    EXPECT_EQ(engine::TypeRegistry::Find("VexaBaseSave")->base(), scene);
    EXPECT_EQ(engine::TypeRegistry::Find("RaidSave")->base(), scene);
    const engine::FieldInfo* hasAny = engine::TypeRegistry::Find("VexaBaseSave")->FindField("HasAnyMinion");
    ASSERT_NE(hasAny, nullptr);
    EXPECT_EQ(hasAny->flag(), engine::FieldFlag::ReadOnly);
    // SkinSaveTest shows the effect for SelectedSkin: it is written with the record but ignored
    // when a text is read.
    EXPECT_EQ(engine::TypeRegistry::Find("SkinSave")->FindField("SelectedSkin")->flag(), engine::FieldFlag::ReadOnly);
}

// What the save store does with a record it knows only by name: make one, write it, read the text back.
TEST(SaveRecordRegistryTest, StoredRecordsRoundTripByName) {
    for (const std::string& name : kStoredNames) {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        // The record has no static type here, so the writer and reader get the TypeInfo beside the
        // pointer or text.
        engine::InstancePtr record = type->New();
        ASSERT_NE(record.get(), nullptr) << name;
        auto text = engine::StoredJson::Write(*type, record.get());
        ASSERT_TRUE(text) << name << ": " << text.error().message;
        auto read = engine::JsonReader::Read(*type, *text);
        ASSERT_TRUE(read) << name << ": " << read.error().message;
        // The records are compared by their texts: write, read and write again must give the first
        // text back.
        auto again = engine::StoredJson::Write(*type, read->get());
        ASSERT_TRUE(again) << name;
        EXPECT_EQ(*again, *text) << name;
    }
    // The record made by New() is a temporary that lives until the end of this statement, so the
    // raw pointer stays valid for the whole Write call.
    auto player = engine::StoredJson::Write(*engine::TypeRegistry::Find("PlayerSave"),
                                            engine::TypeRegistry::Find("PlayerSave")->New().get());
    ASSERT_TRUE(player);
    // A new player is not stored as an empty object: break power and evolution start at 1, and the
    // power level map is written although it is empty.
    EXPECT_EQ(*player, R"({"_aiPowerLevels":{},"_breakPower":1,"_evolution":1})");
}

// Checks one enumeration in both directions, from member name to value and back. The pairs in
// values are a sample, while count covers the whole enumeration, so adding or removing a member
// fails the test even when the sample does not list it.
template <class E>
void ExpectEnum(const char* name, std::size_t count, std::initializer_list<std::pair<const char*, int>> values) {
    const engine::EnumInfo* info = engine::TypeRegistry::FindEnum<E>();
    ASSERT_NE(info, nullptr) << name;
    EXPECT_EQ(info->name(), name);
    // The name and the C++ type must lead to the same EnumInfo, otherwise the two ways of lookup
    // could disagree about members.
    EXPECT_EQ(engine::TypeRegistry::FindEnum(name), info);
    EXPECT_EQ(info->members().size(), count) << name;
    for (const auto& [member, value] : values) {
        // The expected side is wrapped in an optional, so a lookup that finds nothing compares
        // unequal and is reported with the member's name.
        EXPECT_EQ(info->ValueOf(member), std::optional<std::int64_t>(value)) << name << "::" << member;
        EXPECT_EQ(info->NameOf(value), std::optional<std::string_view>(member)) << name << "::" << member;
    }
}

// The numbers are part of the saved data: SkinSaveTest shows Robot stored as 2, so renumbering a
// skin would change what an existing text means. A value is not always a member's position either:
// CurrencyType has 38 members, yet PteroKey is 100 and Energy is 1000.
TEST(SaveRecordRegistryTest, EnumerationsHaveTheirFixedValues) {
    ExpectEnum<CurrencyType>("CurrencyType", 38,
                             {{"Meat", 0},
                              {"Gem", 12},
                              {"ChipYellow", 24},
                              {"PteroKey", 100},
                              {"EggRed", 102},
                              {"WaterFilter", 111},
                              {"Energy", 1000}});
    // Zero is a real agent here, HumanAxe, and Undefined is -1. BuildingType and AreaType below
    // use 0 for Invalid instead, so a zero cannot be treated the same way across the enumerations.
    ExpectEnum<AgentType>("AgentType", 47,
                          {{"Undefined", -1},
                           {"HumanAxe", 0},
                           {"HumanSewerBarefist", 32},
                           {"Crocodile", 50},
                           {"Tractor", 58},
                           {"VexaMelee", 100},
                           {"VexaTricer", 103}});
    ExpectEnum<BuildingType>("BuildingType", 32,
                             {{"Invalid", 0},
                              {"Nest", 6},
                              {"SecondMinionStation", 19},
                              {"CircuitConverter", 24},
                              {"Snake", 100},
                              {"MiniGasLeakBlocker", 110}});
    ExpectEnum<AreaType>("AreaType", 26, {{"Invalid", 0}, {"Raids", 13}, {"MarshallSwamp", 14}, {"TrailerPark", 25}});
    ExpectEnum<EncounterType>("EncounterType", 47, {{"Example", 0}, {"JeepBoss", 11}, {"BiohazardBackyard", 46}});
    ExpectEnum<ConverterType>("ConverterType", 6, {{"FoodConverter", 0}, {"ChipConverter", 5}});
    ExpectEnum<SkinType>("SkinType", 7, {{"Default", 0}, {"Toxic", 1}, {"Aerial", 6}});
    // Eight members reach up to 200, so the count cannot be worked out from the highest value and
    // is given separately.
    ExpectEnum<CinematicType>("CinematicType", 8,
                              {{"Unset", 0}, {"FarmGateOpen", 5}, {"SecondEggReturn", 100}, {"FarmEnd", 200}});
    ExpectEnum<AiPowerType>("AiPowerType", 4, {{"Green", 0}, {"Purple", 1}, {"Red", 2}, {"Yellow", 3}});
    ExpectEnum<TutorialType>("TutorialType", 5, {{"Movement", 0}, {"PlayerDisplay", 3}, {"Attack", 4}});
    ExpectEnum<AchievementType>("AchievementType", 2, {{"Ghouls", 0}, {"BreakObjects", 1}});
}

}  // namespace
}  // namespace vexa::test
