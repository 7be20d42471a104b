// The plain keyed lookups: what is authored is found, an absent key gives the value type's default (no object, an
// empty record) and the building name falls back to "Contraption".
#include <string>
#include <vector>

#include "game/core/config/BlinkSettingsDatabase.h"
#include "game/core/config/MinionFactsDatabase.h"
#include "game/core/config/NameDatabase.h"
#include "game/core/config/NotificationsData.h"
#include "game/core/config/TemplatesDatabase.h"
#include "game/core/config/UnitsDatabase.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Common set-up of the suites below. Each template's object carries the name of its file, so Named
// shows which template a lookup found, and "none" stands for a null result. The aliases give every
// database its own suite name in the test report, although they are one and the same class.
class LookupFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        for (const char* name : {"Axe", "Egg", "Arrow", "Hit", "Slam", "Visual"})
            Write(std::string("templates/") + name + ".json",
                  std::string(R"({"objects": [{"id": 1, "name": ")") + name + R"("}]})");
    }
    // The template's name, or "none".
    static std::string Named(const engine::Template* t) { return t != nullptr ? t->name() : "none"; }
};

using UnitsDatabaseTest = LookupFixture;
using TemplatesDatabaseTest = LookupFixture;
using NameDatabaseTest = LookupFixture;
using BlinkSettingsDatabaseTest = LookupFixture;
using MinionFactsDatabaseTest = LookupFixture;
using NotificationsDataTest = LookupFixture;

TEST_F(UnitsDatabaseTest, AgentsEggsAndMinionInfosByType) {
    // Written before the database that refers to it, so that the reference has a file to lead to.
    Write("assets/melee.json",
          R"({"type": "MinionInfo", "fields": {"_name": "Compy", "_squadPowerIncreasePerLevel": 4}})");
    auto* units = LoadAsset<UnitsDatabase>("assets/units.json", R"({"type": "UnitsDatabase", "fields": {
        "_agents": {"HumanAxe": {"template": "templates/Axe.json"}},
        "_eggs": {"VexaMelee": {"template": "templates/Egg.json"}},
        "_minionInfos": {"VexaMelee": {"asset": "assets/melee.json"}}}})");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(Named(units->GetAgent(AgentType::HumanAxe)), "Axe");
    // VexaMelee has an egg and a minion info but no agent. The three maps are looked up
    // independently, and an entry in one does not stand in for a missing entry in another.
    EXPECT_EQ(Named(units->GetAgent(AgentType::VexaMelee)), "none");
    EXPECT_EQ(Named(units->GetEgg(AgentType::VexaMelee)), "Egg");
    // Undefined gets no special treatment from the caller's view: like any absent type it gives
    // null.
    EXPECT_EQ(Named(units->GetEgg(AgentType::Undefined)), "none");
    ASSERT_NE(units->GetMinionInfo(AgentType::VexaMelee), nullptr);
    // Reads a field of the referenced asset, which shows that the reference was followed to
    // assets/melee.json.
    EXPECT_EQ(units->GetMinionInfo(AgentType::VexaMelee)->SquadPowerIncreasePerLevel(), 4);
    // Heavy appears in none of the maps.
    EXPECT_EQ(units->GetMinionInfo(AgentType::Heavy), nullptr);
}

TEST_F(TemplatesDatabaseTest, ProjectilesEffectsAndSpellsByKind) {
    // One entry per map, so every kind is checked once with an authored key and once with an
    // absent one. The template names differ from one another, and a getter that read the wrong map
    // would be noticed.
    auto* templates = LoadAsset<TemplatesDatabase>("assets/templates.json", R"({"type": "TemplatesDatabase", "fields": {
        "_projectiles": {"Arrow": {"template": "templates/Arrow.json"}},
        "_poolableVfx": {"HitWood": {"template": "templates/Hit.json"}},
        "_spells": {"StaffSlam": {"template": "templates/Slam.json"}}}})");
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(Named(templates->GetProjectile(ProjectileType::Arrow)), "Arrow");
    EXPECT_EQ(Named(templates->GetProjectile(ProjectileType::Spit)), "none");
    EXPECT_EQ(Named(templates->GetPoolableVfx(VFX::HitWood)), "Hit");
    EXPECT_EQ(Named(templates->GetPoolableVfx(VFX::HitStone)), "none");
    EXPECT_EQ(Named(templates->GetSpell(SpellType::StaffSlam)), "Slam");
    EXPECT_EQ(Named(templates->GetSpell(SpellType::ShamanDefeat)), "none");
}

TEST_F(NameDatabaseTest, BuildingsWithoutANameAreContraptions) {
    auto* names = LoadAsset<NameDatabase>("assets/names.json", R"({"type": "NameDatabase", "fields": {
        "_buildingNames": {"Nest": "Nest", "MeatConverter": "Meat Grill"}}})");
    ASSERT_NE(names, nullptr);
    // "Meat Grill" differs from its key, which shows that the authored text is returned and not
    // the name of the type. AiAltar is a type without an entry, and Invalid takes the same
    // fallback.
    const std::vector<std::pair<BuildingType, std::string>> cases = {
        {BuildingType::Nest, "Nest"},
        {BuildingType::MeatConverter, "Meat Grill"},
        {BuildingType::AiAltar, "Contraption"},
        {BuildingType::Invalid, "Contraption"},
    };
    for (const auto& [type, name] : cases) {
        // The trace prints the type as a number, which names the failing case.
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(names->GetBuildingName(type), name);
    }
}

TEST_F(BlinkSettingsDatabaseTest, PresetsByTypeAndNoneForAnAbsentType) {
    // The Default preset is authored as an empty object, and Loop sets a single field, so both
    // depend on the defaults of BlinkSettings for the rest.
    auto* blinks = LoadAsset<BlinkSettingsDatabase>("assets/blinks.json", R"({"type": "BlinkSettingsDatabase",
        "fields": {"_blinkSettings": {"Default": {}, "Loop": {"loopCount": -1}}}})");
    ASSERT_NE(blinks, nullptr);
    ASSERT_NE(blinks->GetBlinkSettings(BlinkType::Default), nullptr);
    // An entry with no fields equals a default-constructed record, yet it is found. That keeps it
    // apart from an absent type, which gives null.
    EXPECT_EQ(*blinks->GetBlinkSettings(BlinkType::Default), BlinkSettings{});
    ASSERT_NE(blinks->GetBlinkSettings(BlinkType::Loop), nullptr);
    EXPECT_EQ(blinks->GetBlinkSettings(BlinkType::Loop)->loopCount, -1);
    // The duration is not authored for Loop and keeps its default of 0.2 although another field
    // was set.
    EXPECT_FLOAT_EQ(blinks->GetBlinkSettings(BlinkType::Loop)->duration, 0.2f);
    EXPECT_EQ(blinks->GetBlinkSettings(BlinkType::Damage), nullptr);
}

TEST_F(MinionFactsDatabaseTest, ATypeWithoutFactsGivesAnEmptyRecord) {
    auto* facts = LoadAsset<MinionFactsDatabase>("assets/facts.json", R"({"type": "MinionFactsDatabase", "fields": {
        "_agents": {"VexaMelee": {"_minionName": "Compy", "_minionWeight": 3,
                                  "_minionVisual": {"template": "templates/Visual.json"},
                                  "_funFacts": ["Hunts in packs."]}}}})");
    ASSERT_NE(facts, nullptr);
    // The lookup returns a reference and so has no null to signal an absent type. Callers get an
    // empty record instead and need no check before reading it.
    const MinionFacts& compy = facts->GetMinionFacts(AgentType::VexaMelee);
    EXPECT_EQ(compy.MinionName(), "Compy");
    EXPECT_EQ(compy.MinionWeight(), 3);
    EXPECT_EQ(Named(compy.MinionVisual()), "Visual");
    EXPECT_EQ(compy.FunFacts(), std::vector<std::string>{"Hunts in packs."});
    // Compared by value with a default-constructed record; Heavy has no entry in the asset.
    EXPECT_EQ(facts->GetMinionFacts(AgentType::Heavy), MinionFacts{});
}

TEST_F(NotificationsDataTest, KindsWithoutTextsGiveNone) {
    auto* data = LoadAsset<NotificationsData>("assets/notifications.json", R"({"type": "NotificationsData", "fields": {
        "notifications": {"EnergyGeneration": {"title": "Full energy", "body": "Time for a hunt."}}}})");
    ASSERT_NE(data, nullptr);
    // Here the result is a pointer, unlike the minion facts above, so it has to be checked before
    // the texts are read.
    const NotificationsData::Notification* energy = data->GetNotificationData(VexaNotificationsType::EnergyGeneration);
    ASSERT_NE(energy, nullptr);
    EXPECT_EQ(energy->title, "Full energy");
    EXPECT_EQ(energy->body, "Time for a hunt.");
    EXPECT_EQ(data->GetNotificationData(VexaNotificationsType::Conversion), nullptr);
    // Invalid is looked up like any other kind without texts and gives null.
    EXPECT_EQ(data->GetNotificationData(VexaNotificationsType::Invalid), nullptr);
}

}  // namespace
}  // namespace vexa::test
