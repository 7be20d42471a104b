// The images that show the player's break-power and gear-power icons: the level's icon (plus an offset, clamped to
// the list) when enabled, the next one when the power grows, and nothing followed while disabled.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/actors/player/Player.h"
#include "game/core/config/GameResources.h"
#include "game/core/save/PlayerSave.h"
#include "game/core/services/The.h"
#include "game/ui/hud/BreakPowerIconSwapper.h"
#include "game/ui/hud/GearPowerIconSwapper.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace vexa::test {
namespace {

// Writes one scene object as JSON, with the image and the swapper on the same object, so `_icon`
// refers back to the same id. The name and kind go in unescaped and must not contain quotes; the
// caller puts the commas between objects.
std::string Swapper(int id, const char* name, const char* kind, int offset) {
    const std::string n = std::to_string(id);
    return R"({"id": )" + n + R"(, "name": ")" + name + R"(", "rect": {}, "components": [{"type": "Image"},
        {"type": ")" +
           kind + R"(", "fields": {"_icon": {"object": )" + n + R"(, "component": "Image"},
        "_levelOffset": )" +
           std::to_string(offset) + "}}]}";
}

class StatIconSwapperTest : public HudFixture {
protected:
    // The icon database has to be in the services before StartScene, because the swappers pick
    // their first icon when the scene enables them.
    void SetUp() override {
        HudFixture::SetUp();
        Write("assets/swap-icons.json", R"({"type": "PlayerStatsIconDatabase", "fields": {
            "_breakPowerIcons": ["break_1", "break_2", "break_3"], "_gearPowerIcons": ["gear_1", "gear_2"]}})");
        Write("assets/swap-resources.json", R"({"type": "GameResources", "fields": {
            "_playerStatsIconsDatabase": {"asset": "assets/swap-icons.json"}}})");
        auto resources = engine::Assets::Load<GameResources>("assets/swap-resources.json");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with
        // missing resources.
        ASSERT_TRUE(resources) << resources.error().message;
        services->resources = *resources;
        StartScene(Swapper(100, "Break", "BreakPowerIconSwapper", 0) + ",\n" +
                       Swapper(101, "NextBreak", "BreakPowerIconSwapper", 1) + ",\n" +
                       Swapper(102, "NextGear", "GearPowerIconSwapper", 1),
                   false);
    }
    std::string Shown(const std::string& name) const {
        const engine::Image* image = Find<engine::Image>(name);
        return image != nullptr && image->sprite() != nullptr ? image->sprite()->displayName() : "<none>";
    }
};

TEST_F(StatIconSwapperTest, EachShowsItsPowersIconAtTheLevelPlusItsOffsetAndFollowsItsGrowth) {
    // Break power 1 and gear power 1, as the fixture sets them; the offset shows the next level.
    EXPECT_EQ(Shown("Break"), "break_1");
    EXPECT_EQ(Shown("NextBreak"), "break_2");
    EXPECT_EQ(Shown("NextGear"), "gear_2");
    // Kept to compare addresses later: this image shows break_2 now, and the other one should
    // reach the very same sprite.
    const engine::Sprite* next = Find<engine::Image>("NextBreak")->sprite();

    // At level 2 the offset 0 gives the second icon and the offset 1 the third.
    Player::PlayerSave()->SetBreakPower(2);
    Player::BreakPowerGained.Raise();
    EXPECT_EQ(Shown("Break"), "break_2");
    EXPECT_EQ(Find<engine::Image>("Break")->sprite(), next) << "one icon, one sprite";
    EXPECT_EQ(Shown("NextBreak"), "break_3");
    EXPECT_EQ(Shown("NextGear"), "gear_2") << "the gear icon does not follow the break power";

    // Past the end of the list: the last icon.
    Player::PlayerSave()->SetBreakPower(3);
    Player::BreakPowerGained.Raise();
    // Level 3 plus 1 asks for a fourth icon of three, so the last one stays.
    EXPECT_EQ(Shown("NextBreak"), "break_3");
    Player::PlayerSave()->SetGearPower(5);
    Player::GearPowerGained.Raise();
    // Gear power 5 plus 1 is far past the two gear icons and gives the last one too.
    EXPECT_EQ(Shown("NextGear"), "gear_2");
}

// The power grows while the swapper is off, and no event is raised afterwards, so enabling it has
// to read the level anew.
TEST_F(StatIconSwapperTest, ADisabledOneFollowsNothingAndCatchesUpWhenEnabledAgain) {
    auto* swapper = Object("Break")->GetComponent<BreakPowerIconSwapper>();
    swapper->SetEnabled(false);
    Player::PlayerSave()->SetBreakPower(2);
    Player::BreakPowerGained.Raise();
    EXPECT_EQ(Shown("Break"), "break_1");
    swapper->SetEnabled(true);
    EXPECT_EQ(Shown("Break"), "break_2");
}

}  // namespace
}  // namespace vexa::test
