// The sign on a converter that shows what one of its conversions makes: the currency's icon, a lock until a locked
// conversion opens, nothing for a conversion the converter does not offer, and no harm when the sign is gone first.
#include "game/progression/converters/ConverterResourceIconSwapper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/utils/Extensions.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/PlayerSave.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// A kitchen that cooks meat at once and brews coffee from break power 2, with a sign for each and one for nails,
// which it does not make.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Kitchen", "components": [{"type": "ResourceConverter", "fields": {"_type": "FoodConverter",
        "_converterData": {"asset": "assets/kitchen.json"}}}]},
    {"id": 2, "name": "CookedMeat", "parent": 1, "components": [{"type": "SpriteRenderer"},
        {"type": "ConverterResourceIconSwapper", "fields": {"_converter": {"object": 1, "component": "ResourceConverter"},
         "_convertedResource": "CookedMeat", "_renderer": {"object": 2, "component": "SpriteRenderer"},
         "_lockIcon": "icon_lock"}}]},
    {"id": 3, "name": "Coffee", "parent": 1, "components": [{"type": "SpriteRenderer"},
        {"type": "ConverterResourceIconSwapper", "fields": {"_converter": {"object": 1, "component": "ResourceConverter"},
         "_convertedResource": "Coffee", "_renderer": {"object": 3, "component": "SpriteRenderer"},
         "_lockIcon": "icon_lock"}}]},
    {"id": 4, "name": "Nails", "parent": 1, "components": [{"type": "SpriteRenderer"},
        {"type": "ConverterResourceIconSwapper", "fields": {"_converter": {"object": 1, "component": "ResourceConverter"},
         "_convertedResource": "Nails", "_renderer": {"object": 4, "component": "SpriteRenderer"},
         "_lockIcon": "icon_lock"}}]}
]})";

// CookedMeat has no unlock condition, Coffee needs break power 2, and Nails is absent, which gives
// the three signs their three different outcomes.
constexpr const char* kKitchen = R"({"type": "ConverterData", "fields": {"_conversions": [
    {"input": {"type": "Meat", "amount": 10}, "result": {"type": "CookedMeat", "amount": 2}, "duration": 60},
    {"input": {"type": "Seeds", "amount": 5}, "result": {"type": "Coffee", "amount": 1}, "duration": 45,
     "_unlockCondition": {"$type": "PlayerStatCondition", "_statType": "BreakPower", "_level": 2}}]}})";

class ConverterResourceIconSwapperTest : public BuildingFixture {
protected:
    // The order matters: the asset files come first, then the loaded resources and the break
    // power, and last the scene whose signs depend on them.
    void SetUp() override {
        BuildingFixture::SetUp();
        Write("assets/kitchen.json", kKitchen);
        // Nails has an icon here on purpose: its sign stays blank because the kitchen has no such
        // conversion, not because a sprite is missing.
        Write("assets/loot.json", R"({"type": "LootDatabase", "fields": {"_resourcesSprites": {
            "CookedMeat": "icon_cooked_meat", "Coffee": "icon_coffee", "Nails": "icon_nails"}}})");
        Write("assets/resources.json",
              R"({"type": "GameResources", "fields": {"_lootDatabase": {"asset": "assets/loot.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/resources.json");
        ASSERT_TRUE(resources) << resources.error().message;
        // Installed before the scene starts, so the icon table is in place when the signs pick
        // their first sprite.
        services->resources = *resources;
        // 1 is one short of what Coffee asks for, so its sign starts out locked.
        Player::PlayerSave()->SetBreakPower(1);
        const auto roots = StartRun(kScene);
        // The signs are children of the kitchen, so the scene has a single root, and the check
        // makes front() valid.
        ASSERT_EQ(roots.size(), 1u);
        kitchen = roots.front();
        Frames(1, 0.1);
    }

    // Null once destroyed.
    engine::SceneObject* Sign(const char* name) const {
        // The child is searched for again on each call instead of being cached, so a destroyed
        // sign is reported as null and not as a stale pointer.
        engine::Transform* sign = Extensions::FindDeepChild(kitchen->transform(), name);
        return sign != nullptr ? &sign->sceneObject() : nullptr;
    }
    // The sprite name a sign shows, "" for none.
    std::string Shown(const char* name) const {
        // The sign must still exist, because the result of Sign() is used without a null check.
        const engine::Sprite* sprite = Sign(name)->GetComponent<engine::SpriteRenderer>()->sprite();
        return sprite != nullptr ? sprite->displayName() : "";
    }
    // The value is stored before the event goes out, because the unlock rule reads the save when
    // it is notified.
    static void SetBreakPower(int value) {
        Player::PlayerSave()->SetBreakPower(value);
        Player::StatChanged.Raise(PlayerStat::BreakPower);
    }

    engine::SceneObject* kitchen = nullptr;
};

TEST_F(ConverterResourceIconSwapperTest, ASignShowsWhatItsConversionMakesOrALockOrNothing) {
    struct Case {
        const char* sign;
        const char* shown;
        // Refers to the swapper component itself, which switches off when its converter has no
        // matching conversion; a locked sign stays enabled.
        bool enabled;
    };
    for (const Case c :
         {Case{"CookedMeat", "icon_cooked_meat", true}, Case{"Coffee", "icon_lock", true}, Case{"Nails", "", false}}) {
        SCOPED_TRACE(c.sign);
        EXPECT_EQ(Shown(c.sign), c.shown);
        EXPECT_EQ(Sign(c.sign)->GetComponent<ConverterResourceIconSwapper>()->enabled(), c.enabled);
    }
}

TEST_F(ConverterResourceIconSwapperTest, ALockedSignTurnsToItsIconOnceTheConversionOpens) {
    // Storing 1 again still raises the event, so the sign is notified while the condition is false
    // and has to keep its lock.
    SetBreakPower(1);
    EXPECT_EQ(Shown("Coffee"), "icon_lock") << "a rise that does not reach the rule keeps the lock";
    SetBreakPower(2);
    // No frame runs between the raise and this check, so the icon must change inside the event
    // itself.
    EXPECT_EQ(Shown("Coffee"), "icon_coffee");
    EXPECT_EQ(Shown("CookedMeat"), "icon_cooked_meat");
}

TEST_F(ConverterResourceIconSwapperTest, ASignGoneBeforeItsConversionOpensIsLeftAlone) {
    // The frame after Destroy lets the removal take effect, so the unlock below happens when the
    // sign no longer exists.
    engine::SceneObject::Destroy(Sign("Coffee"));
    Frames(1, 0.1);
    // This opens the conversion the destroyed sign was waiting for. A callback still bound to that
    // sign would now run on a dead object.
    SetBreakPower(2);
    EXPECT_EQ(Sign("Coffee"), nullptr);
    // The remaining sign shows that the unlock disturbed nothing else under the kitchen.
    EXPECT_EQ(Shown("CookedMeat"), "icon_cooked_meat");
}

}  // namespace
}  // namespace vexa::test
