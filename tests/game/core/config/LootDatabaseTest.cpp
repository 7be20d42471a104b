// Currency icons and names with their fallbacks, and the pickup templates: dedicated, or a copy of the generic one
// made once with its currency's icon, kept across instances and made again after it was destroyed.
#include "game/core/config/LootDatabase.h"

#include <string>
#include <vector>

#include "game/core/loot/LootObject.h"
#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Meat has an icon and a name but no override, so its pickup must be generated from the base
// template. Gem has an override and a name that is authored but empty.
constexpr const char* kLoot = R"({"type": "LootDatabase", "fields": {
    "_baseLootTemplate": {"template": "templates/pickup.json"},
    "_resourcesSprites": {"Meat": "icon_meat", "Gem": "icon_gem"},
    "_resourceObjectOverrides": {"Gem": {"template": "templates/gem.json"}},
    "_resourceNames": {"Meat": "Raw Meat", "Gem": ""}}})";

// Loads the database without starting the game services. Tests that look at the pool system, or at
// the cache of generated pickups, call StartGameServices themselves before the first request.
class LootDatabaseTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/pickup.json", R"({"objects": [{"id": 1, "name": "Pickup"}]})");
        Write("templates/gem.json", R"({"objects": [{"id": 1, "name": "GemPickup"}]})");
        loot = LoadAsset<LootDatabase>("assets/loot.json", kLoot);
        ASSERT_NE(loot, nullptr);
    }
    LootDatabase* loot = nullptr;
};

TEST_F(LootDatabaseTest, NamesFallBackToTheEnumerationNameInUpperCase) {
    // A currency without an entry gives its enumeration name in capitals: CookedMeat becomes
    // COOKEDMEAT, with no space put in. The value 55 has no enumeration name and gives its digits.
    const std::vector<std::pair<CurrencyType, std::string>> cases = {
        {CurrencyType::Meat, "Raw Meat"},         {CurrencyType::Gem, ""},  // authored empty: kept, not replaced
        {CurrencyType::CookedMeat, "COOKEDMEAT"}, {CurrencyType::EggRed, "EGGRED"},
        {CurrencyType::Energy, "ENERGY"},         {static_cast<CurrencyType>(55), "55"},
    };
    for (const auto& [currency, name] : cases) {
        SCOPED_TRACE(static_cast<int>(currency));
        EXPECT_EQ(loot->GetResourceName(currency), name);
    }
}

TEST_F(LootDatabaseTest, IconsOfCurrenciesWithoutOneAreEmpty) {
    EXPECT_EQ(loot->GetResourceIcon(CurrencyType::Meat), "icon_meat");
    EXPECT_EQ(loot->GetResourceIcon(CurrencyType::Wood), "");
}

TEST_F(LootDatabaseTest, TheGeneratedPickupIsMadeOnceInactiveUnderThePoolSystem) {
    // Has to come before the first request, since the generated pickup is placed under the pool
    // system registered here.
    ConfigServices& services = StartGameServices();
    engine::SceneObject* meat = loot->GetLootTemplate(CurrencyType::Meat);
    ASSERT_NE(meat, nullptr);
    EXPECT_EQ(meat->name(), "LootObject_Meat");
    // The copy serves as a template for further pickups and must not act in the scene itself.
    EXPECT_FALSE(meat->activeSelf());
    EXPECT_EQ(meat->transform().parent(), &services.pools->transform());
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Meat), meat);

    engine::SceneObject* wood = loot->GetLootTemplate(CurrencyType::Wood);
    ASSERT_NE(wood, nullptr);
    EXPECT_NE(wood, meat);
    EXPECT_EQ(wood->name(), "LootObject_Wood");
    // Three requests, two for Meat and one for Wood, leave two children: the repeated one added
    // nothing.
    EXPECT_EQ(services.pools->transform().childCount(), 2);
}

TEST_F(LootDatabaseTest, TheGeneratedPickupShowsItsCurrencysIcon) {
    StartGameServices();
    // The base template of the fixture has no LootObject component. This one does, so there is a
    // component on which the icon can be observed.
    Write("templates/loot-pickup.json",
          R"({"objects": [{"id": 1, "name": "Pickup", "components": [{"type": "LootObject"}]}]})");
    auto* database = LoadAsset<LootDatabase>("assets/pickup-loot.json", R"({"type": "LootDatabase", "fields": {
        "_baseLootTemplate": {"template": "templates/loot-pickup.json"},
        "_resourcesSprites": {"Meat": "icon_meat"}}})");
    ASSERT_NE(database, nullptr);
    engine::SceneObject* meat = database->GetLootTemplate(CurrencyType::Meat);
    ASSERT_NE(meat, nullptr);
    const LootObject* pickup = meat->GetComponent<LootObject>();
    ASSERT_NE(pickup, nullptr);
    // The template names no icon, so this value was put on the copy from the sprite entry for
    // Meat.
    EXPECT_EQ(pickup->icon(), "icon_meat");
}

TEST_F(LootDatabaseTest, ADestroyedPickupIsMadeAgainWithTheSameName) {
    StartGameServices();
    engine::SceneObject* first = loot->GetLootTemplate(CurrencyType::Meat);
    ASSERT_NE(first, nullptr);
    // The Ref can be asked safely after the object is gone, which the raw pointer cannot.
    const engine::Ref<engine::SceneObject> firstRef(first);
    engine::Object::Destroy(first);
    // The tick lets the destruction take effect; the assertion after it makes sure that the old
    // pickup is gone before a new one is requested.
    Tick();
    ASSERT_TRUE(firstRef.IsNull());

    engine::SceneObject* again = loot->GetLootTemplate(CurrencyType::Meat);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(firstRef.IsNull());  // a new object, not the destroyed one back
    EXPECT_EQ(again->name(), "LootObject_Meat");
    // The replacement is kept in turn, so the next request does not make a third object.
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Meat), again);
}

TEST_F(LootDatabaseTest, ADedicatedPickupIsNeverCopied) {
    ConfigServices& services = StartGameServices();
    auto gem = engine::Assets::LoadTemplate("templates/gem.json");
    ASSERT_TRUE(gem);
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Gem), (*gem)->root());
    EXPECT_EQ(loot->GetLootTemplate(CurrencyType::Gem), (*gem)->root());
    // Nothing was added under the pool system, so the two requests made no copy on the side.
    EXPECT_EQ(services.pools->transform().childCount(), 0);
}

TEST_F(LootDatabaseTest, WithoutAGenericTemplateOnlyDedicatedPickupsExist) {
    auto* bare = LoadAsset<LootDatabase>("assets/bare.json", R"({"type": "LootDatabase", "fields": {
        "_resourceObjectOverrides": {"Gem": {"template": "templates/gem.json"}}}})");
    ASSERT_NE(bare, nullptr);
    // Meat has no override and there is no base template to copy, so the result is null. The
    // dedicated Gem pickup does not depend on the base.
    EXPECT_EQ(bare->GetLootTemplate(CurrencyType::Meat), nullptr);
    EXPECT_NE(bare->GetLootTemplate(CurrencyType::Gem), nullptr);
}

// The cache belongs to the class: a second database hands out the copy the first one made.
TEST_F(LootDatabaseTest, EveryDatabaseSharesTheGeneratedPickups) {
    StartGameServices();
    auto* other = LoadAsset<LootDatabase>("assets/other.json", kLoot);
    ASSERT_NE(other, nullptr);
    // Makes sure there really are two databases; with a single one the comparison below would
    // prove nothing.
    ASSERT_NE(other, loot);
    engine::SceneObject* meat = loot->GetLootTemplate(CurrencyType::Meat);
    EXPECT_EQ(other->GetLootTemplate(CurrencyType::Meat), meat);
}

}  // namespace
}  // namespace vexa::test
