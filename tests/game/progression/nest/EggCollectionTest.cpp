// The egg models near the nest follow the red eggs in the wallet, and their panel scales in and out over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/currencies/Currencies.h"
#include "game/progression/nest/EggCollection.h"
#include "game/progression/nest/UIEggCollectionDisplay.h"
#include "game/progression/nest/WorldEggCollectionDisplay.h"
#include "tests/game/progression/buildings/BuildingFixture.h"

namespace vexa::test {
namespace {

// Five egg models hang under the collection, listed in the order they are to appear. The zone
// refers to both the panel and the collection, and the panel scales its child Display, not itself.
constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Collection", "components": [{"type": "EggCollection", "fields": {"_eggs": [
        {"object": 2}, {"object": 3}, {"object": 4}, {"object": 5}, {"object": 6}]}}]},
    {"id": 2, "name": "Egg0", "parent": 1}, {"id": 3, "name": "Egg1", "parent": 1},
    {"id": 4, "name": "Egg2", "parent": 1}, {"id": 5, "name": "Egg3", "parent": 1},
    {"id": 6, "name": "Egg4", "parent": 1},
    {"id": 7, "name": "Panel", "components": [{"type": "Canvas"}, {"type": "UIEggCollectionDisplay", "fields": {
        "_canvas": {"object": 7, "component": "Canvas"}, "_display": {"object": 8},
        "_eggCollection": {"object": 1, "component": "EggCollection"}}}]},
    {"id": 8, "name": "Display", "parent": 7},
    {"id": 9, "name": "Zone", "components": [{"type": "WorldEggCollectionDisplay", "fields": {
        "_collectionUI": {"object": 7, "component": "UIEggCollectionDisplay"},
        "_eggCollection": {"object": 1, "component": "EggCollection"}}}]}]})";

class EggCollectionTest : public BuildingFixture {
protected:
    // Gives one digit per egg from Egg0 to Egg4, 1 for active, so "11000" means the first two
    // show. The names and the count of five must match the scene above.
    static std::string Shown() {
        std::string shown;
        auto* collection = engine::FindObjectsOfType<EggCollection>().front();
        for (int i = 0; i < 5; ++i)
            shown += collection->transform().Find("Egg" + std::to_string(i))->sceneObject().activeSelf() ? '1' : '0';
        return shown;
    }
};

TEST_F(EggCollectionTest, ShowsAsManyEggsAsTheWalletHoldsRedEggs) {
    // The wallet is filled before the run starts, so the first check covers the initial display,
    // not a reaction to a change.
    SetWallet(CurrencyType::EggRed, 2);
    StartRun(kScene);
    EXPECT_EQ(Shown(), "11000");
    struct Case {
        CurrencyType type;
        int delta;
        std::string shown;
    };
    // The deltas add up from case to case, so their order matters. From 2 eggs the wallet goes to
    // 4, then 7, which shows all five models; wood changes nothing, and taking 6 leaves 1.
    const std::vector<Case> cases = {{CurrencyType::EggRed, 2, "11110"},
                                     {CurrencyType::EggRed, 3, "11111"},  // more than there are models
                                     {CurrencyType::Wood, 4, "11111"},
                                     {CurrencyType::EggRed, -6, "10000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Currencies::ModifyCurrency(c.type, c.delta);
        EXPECT_EQ(Shown(), c.shown);
    }
    // Changes while it is off are caught up when it comes back.
    auto* collection = engine::FindObjectsOfType<EggCollection>().front();
    collection->sceneObject().SetActive(false);
    // The wallet goes from 1 to 3 while the collection is inactive, hence three eggs once it is
    // active again.
    Currencies::ModifyCurrency(CurrencyType::EggRed, 2);
    collection->sceneObject().SetActive(true);
    EXPECT_EQ(Shown(), "11100");
}

TEST_F(EggCollectionTest, ThePanelStartsHiddenAndScalesInAndOut) {
    StartRun(kScene);
    Frames(1);
    auto* panel = engine::FindObjectsOfType<UIEggCollectionDisplay>().front();
    engine::SceneObject& display = panel->transform().Find("Display")->sceneObject();
    EXPECT_FALSE(display.activeSelf());
    auto* zone = engine::FindObjectsOfType<WorldEggCollectionDisplay>().front();
    SetWallet(CurrencyType::EggRed, 1);
    // The zone passes the toggle on to the panel. Display becomes active at once, but its scale
    // needs the following frames to reach full size.
    zone->ToggleUI(true);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(display.activeSelf());
    Frames(30);
    EXPECT_NEAR(display.transform().localScale().x, 1.0f, 1e-3f);
    zone->ToggleUI(false);
    // Hiding is checked only after these frames, as Display has to scale out before it is switched
    // off.
    Frames(30);
    EXPECT_FALSE(display.activeSelf());
}

}  // namespace
}  // namespace vexa::test
