// Flying currency icons (dedicated, or a copy of the generic one kept by this database and made again once
// destroyed) and the named flight settings.
#include "game/core/config/FlyingObjectDatabase.h"

#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

// Gem has a dedicated icon, so a currency without an entry, such as Meat, needs a copy of the base
// template. The x and y of the speed are the lower and upper bound of a range.
constexpr const char* kFlying = R"({"type": "FlyingObjectDatabase", "fields": {
    "_baseFlyingObjectTemplate": {"template": "templates/icon.json"},
    "_flyingObjects": {"Gem": {"template": "templates/gem.json"}},
    "_flySettings": {"default_ui": {"delay": 0.05, "speed": {"x": 2, "y": 3}}}}})";

// Writes both icon templates before loading the database that refers to them.
class FlyingObjectDatabaseTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        Write("templates/icon.json", R"({"objects": [{"id": 1, "name": "Icon"}]})");
        Write("templates/gem.json", R"({"objects": [{"id": 1, "name": "GemIcon"}]})");
        flying = LoadAsset<FlyingObjectDatabase>("assets/flying.json", kFlying);
        ASSERT_NE(flying, nullptr);
    }
    FlyingObjectDatabase* flying = nullptr;
};

TEST_F(FlyingObjectDatabaseTest, TheGeneratedIconIsMadeOnceAndAgainAfterItWasDestroyed) {
    engine::SceneObject* meat = flying->GetFlyingObjectTemplate(CurrencyType::Meat);
    ASSERT_NE(meat, nullptr);
    EXPECT_EQ(meat->name(), "FlyingObject_Meat");
    EXPECT_FALSE(meat->activeSelf());
    // The same pointer on a second request shows that the copy is kept and not made per call.
    EXPECT_EQ(flying->GetFlyingObjectTemplate(CurrencyType::Meat), meat);

    // The raw pointer must not be used once the object is gone. The Ref can still be asked, and
    // reports null after the destruction.
    const engine::Ref<engine::SceneObject> meatRef(meat);
    engine::Object::Destroy(meat);
    // The destruction is given a tick to take effect before the icon is requested again.
    Tick();
    engine::SceneObject* again = flying->GetFlyingObjectTemplate(CurrencyType::Meat);
    ASSERT_NE(again, nullptr);
    // Still null after the second request: the database made a new object and did not bring the
    // old one back.
    EXPECT_TRUE(meatRef.IsNull());
    EXPECT_EQ(again->name(), "FlyingObject_Meat");
}

TEST_F(FlyingObjectDatabaseTest, ADedicatedIconIsNeverCopied) {
    auto gem = engine::Assets::LoadTemplate("templates/gem.json");
    ASSERT_TRUE(gem);
    // Identity with the root of the loaded template proves that the authored object itself is
    // handed out.
    EXPECT_EQ(flying->GetFlyingObjectTemplate(CurrencyType::Gem), (*gem)->root());
}

// Unlike the pickups, each database keeps its own icons.
TEST_F(FlyingObjectDatabaseTest, EachDatabaseMakesItsOwnIcons) {
    auto* other = LoadAsset<FlyingObjectDatabase>("assets/other.json", kFlying);
    ASSERT_NE(other, nullptr);
    engine::SceneObject* mine = flying->GetFlyingObjectTemplate(CurrencyType::Meat);
    engine::SceneObject* theirs = other->GetFlyingObjectTemplate(CurrencyType::Meat);
    ASSERT_NE(mine, nullptr);
    // Both databases come from the same text, so a cache shared between them would return the same
    // pointer here.
    EXPECT_NE(theirs, mine);
}

TEST_F(FlyingObjectDatabaseTest, FlySettingsByIdKeepTheDefaultsTheyDoNotSet) {
    const FlySettings* settings = flying->GetFlySettings("default_ui");
    ASSERT_NE(settings, nullptr);
    EXPECT_FLOAT_EQ(settings->delay, 0.05f);
    // The radius and the cubic flag are not in the asset; their values come from the defaults of
    // FlySettings.
    EXPECT_FLOAT_EQ(settings->spawnRadius, 0.2f);
    EXPECT_TRUE(settings->cubic);
    const float speed = settings->Speed();
    // The speed lies somewhere between the authored 2 and 3, so the bounds are checked and not an
    // exact value.
    EXPECT_GE(speed, 2.0f);
    EXPECT_LE(speed, 3.0f);
    EXPECT_EQ(flying->GetFlySettings("shop"), nullptr);
    EXPECT_EQ(flying->GetFlySettings(""), nullptr);
}

}  // namespace
}  // namespace vexa::test
