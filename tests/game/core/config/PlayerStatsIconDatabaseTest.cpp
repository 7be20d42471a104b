// Stat icons by 1-based level, clamped into each list, and the generic icon of each stat.
#include "game/core/config/PlayerStatsIconDatabase.h"

#include <climits>
#include <string>
#include <vector>

#include "tests/game/core/config/ConfigTesting.h"

namespace vexa::test {
namespace {

using PlayerStatsIconDatabaseTest = ConfigFixture;
using Getter = SpriteRef (PlayerStatsIconDatabase::*)(int) const;

// Level n reads entry n - 1, clamped to the ends of the list. With three evolution icons, level 4
// would be entry 3 and is held at entry 2, "e3"; level 0 would be entry -1 and is held at entry 0,
// "e1".
TEST_F(PlayerStatsIconDatabaseTest, LevelsReadTheListAtLevelMinusOneClamped) {
    // The icons of each list start with their own letter, so a getter that reads another list
    // gives a visibly wrong name.
    auto* icons = LoadAsset<PlayerStatsIconDatabase>("assets/icons.json", R"({"type": "PlayerStatsIconDatabase",
        "fields": {"_evolutionIcons": ["e1", "e2", "e3"], "_breakPowerIcons": ["b1"], "_gearPowerIcons": [],
                   "_aiThunderIcons": ["t1", "t2"], "_aiMaskIcons": ["m1", "m2"],
                   "_aiFlamethrowerIcons": ["f1", "f2"], "_aiShieldIcons": ["s1", "s2"]}})");
    ASSERT_NE(icons, nullptr);
    struct Case {
        const char* list;
        Getter getter;
        int level;
        std::string icon;
    };
    const Getter evolution = &PlayerStatsIconDatabase::GetEvolutionIcon;
    // INT_MIN is a case of its own because INT_MIN - 1 does not fit an int, so the clamp must not
    // rely on that subtraction. The empty gear list has no entry to clamp to and gives an empty
    // icon.
    const std::vector<Case> cases = {
        {"evolution", evolution, 0, "e1"},
        {"evolution", evolution, 1, "e1"},
        {"evolution", evolution, 2, "e2"},
        {"evolution", evolution, 3, "e3"},
        {"evolution", evolution, 4, "e3"},
        {"evolution", evolution, -5, "e1"},
        {"evolution", evolution, INT_MIN, "e1"},
        {"evolution", evolution, INT_MAX, "e3"},
        {"break power", &PlayerStatsIconDatabase::GetBreakPowerIcon, 7, "b1"},
        {"gear power (empty)", &PlayerStatsIconDatabase::GetGearPowerIcon, 1, ""},
        {"mask", &PlayerStatsIconDatabase::GetAiMaskIcon, 2, "m2"},
        {"flamethrower", &PlayerStatsIconDatabase::GetAiFlamethrowerIcon, 1, "f1"},
        {"shield", &PlayerStatsIconDatabase::GetAiShieldIcon, 9, "s2"},
        {"thunder", &PlayerStatsIconDatabase::GetAiThunderIcon, 2, "t2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + std::to_string(c.level));
        // Calls the getter through its member pointer, which lets one table cover all six lists.
        EXPECT_EQ((icons->*c.getter)(c.level), c.icon);
    }
}

TEST_F(PlayerStatsIconDatabaseTest, GenericIconsOfStatsWithoutOneAreEmpty) {
    auto* icons = LoadAsset<PlayerStatsIconDatabase>("assets/icons.json", R"({"type": "PlayerStatsIconDatabase",
        "fields": {"_genericStatIcons": {"SquadPower": "squad"}}})");
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->GetGenericStatIcon(PlayerStat::SquadPower), "squad");
    EXPECT_EQ(icons->GetGenericStatIcon(PlayerStat::Evolution), "");
    // This asset has no evolution list at all, and that reads the same as an empty one.
    EXPECT_EQ(icons->GetEvolutionIcon(1), "");
}

}  // namespace
}  // namespace vexa::test
