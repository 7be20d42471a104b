// The base's red egg collection as the game ships it behind the nest: its models follow the red eggs in the wallet,
// and its panel shows while the player stands by it and hides when he walks away.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/actors/player/Player.h"
#include "game/core/currencies/Currencies.h"
#include "game/progression/nest/EggCollection.h"
#include "game/progression/nest/UIEggCollectionDisplay.h"
#include "game/progression/nest/WorldEggCollectionDisplay.h"
#include "tests/game/progression/buildings/ShippedBaseFixture.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Start is kept apart from SetUp so that a test can fill the wallet before the scene exists and
// check what the displays show from the beginning.
class ShippedEggCollectionTest : public ShippedBaseFixture {
protected:
    void Start() {
        StartRun(ShippedSubtree("scenes/__VexaBase.json", "EggCollection").dump());
        zone = engine::FindObjectOfType<WorldEggCollectionDisplay>();
        ASSERT_NE(zone, nullptr);
        panel = engine::FindObjectOfType<UIEggCollectionDisplay>();
        ASSERT_NE(panel, nullptr);
        // Gives the player a body of radius 0.5 for the zone to meet; the frames after it let the
        // scene settle before the first check.
        ThePlayer().sceneObject().AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        Frames(2);
    }
    // One character per model, Egg0 first, with '1' for switched on: two eggs read "110". It uses
    // activeSelf, so it reports each model's own switch and not that of its parents.
    std::string Shown() const {
        std::string shown;
        for (const char* egg : {"Egg0", "Egg1", "Egg2"})
            shown += zone->transform().Find("Eggs")->Find(egg)->sceneObject().activeSelf() ? '1' : '0';
        return shown;
    }
    void PlayerAt(const engine::Vector3& offset) {
        // The offset is counted from the zone, so the cases hold wherever the scene places it. The
        // frames that follow give the panel time to react to the move.
        ThePlayer().transform().SetPosition(zone->transform().position() + offset);
        Frames(3);
    }

    WorldEggCollectionDisplay* zone = nullptr;
    UIEggCollectionDisplay* panel = nullptr;
};

TEST_F(ShippedEggCollectionTest, ShowsTheWalletsRedEggsAndItsPanelWhileThePlayerStandsBy) {
    SetWallet(CurrencyType::EggRed, 1);
    Start();
    EXPECT_EQ(Shown(), "100");
    // The first egg was there before the start; this one arrives while the scene runs, so the
    // models have to follow the change without a reload.
    Currencies::ModifyCurrency(CurrencyType::EggRed, 1);
    EXPECT_EQ(Shown(), "110");

    PlayerAt({6, 0, 0});
    EXPECT_FALSE(panel->IsShown());
    // The cases run in sequence without a reset: enter, move about inside, leave, come back, leave
    // on another side. Reordering them changes which crossings are tested.
    struct Case {
        engine::Vector3 offset;
        bool shown;
    } cases[] = {{{0, 0, -1}, true}, {{1, 0, 0}, true}, {{0, 0, -5}, false}, {{0, 0, 0}, true}, {{-6, 0, 0}, false}};
    for (const Case& c : cases) {
        PlayerAt(c.offset);
        EXPECT_EQ(panel->IsShown(), c.shown) << c.offset.x << ", " << c.offset.z;
    }
}

}  // namespace
}  // namespace vexa::test
