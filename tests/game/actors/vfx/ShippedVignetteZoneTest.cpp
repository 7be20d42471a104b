// The vignette zone the first raid ships: the player walking into the yard's poisoned pool turns the screen toxic,
// and walking out of it turns it back.
#include <gtest/gtest.h>

#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"
#include "engine/core/SceneObject.h"
#include "game/actors/vfx/VignetteControllerTrigger.h"
#include "game/core/vfx/VignetteController.h"
#include "tests/game/actors/player/PlayerTesting.h"
#include "tests/support/ShippedSceneCut.h"

namespace vexa::test {
namespace {

// Plays one zone cut out of the shipped scene with a test player, so the zone's authored size,
// place and vignette type are what is checked.
class ShippedVignetteZoneTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The controller's static state outlives a single test, so it is reset before a new
        // controller is made and again in TearDown.
        VignetteController::ResetForTests();
        controller = engine::SceneObject::Create("Vignettes")->AddComponent<VignetteController>();
        CopyGameContent("scenes/__Raid_01.json");
        // Only the "ToxicPool" subtree is built, which leaves the rest of the raid out of the
        // test.
        auto doc = engine::SceneDocument::FromJson(ShippedSubtree("scenes/__Raid_01.json", "ToxicPool"), "cut.json");
        ASSERT_TRUE(doc) << doc.error().message;
        auto built = engine::ObjectBuilder::Build(*doc, false);
        ASSERT_TRUE(built) << built.error().message;
        // The zone is found by its trigger component, so the test does not depend on where in the
        // subtree that component sits.
        auto* zone = engine::FindObjectOfType<VignetteControllerTrigger>();
        ASSERT_NE(zone, nullptr);
        pool = &zone->sceneObject();
        ASSERT_NE(MakePlayer(), nullptr);
        InitPlayer();
    }
    void TearDown() override {
        VignetteController::ResetForTests();
        PlayerFixture::TearDown();
    }
    // The frames after the teleport give the physics time to report that the player entered or
    // left.
    void MoveTo(engine::Vector3 at) {
        player->Teleport(at, engine::Vector3(0, 0, 1), false);
        Frames(3);
    }

    VignetteController* controller = nullptr;
    engine::SceneObject* pool = nullptr;
};

TEST_F(ShippedVignetteZoneTest, ThePoolTurnsTheScreenToxicWhileThePlayerStandsInIt) {
    const engine::Vector3 centre = pool->transform().position();
    // Starts outside the pool, so the first toxic result comes from walking in.
    MoveTo(centre + engine::Vector3(8, 0, 0));
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Default);
    // The steps run in order: in at the centre, still in at 2 along x, out at 6 along z, in again,
    // and out at 8.
    struct Case {
        engine::Vector3 offset;
        VignetteType shown;
    } cases[] = {{{0, 0, 0}, VignetteType::Toxic},
                 {{2, 0, 0}, VignetteType::Toxic},
                 {{0, 0, 6}, VignetteType::Default},
                 {{-1, 0, -1}, VignetteType::Toxic},
                 {{-8, 0, 0}, VignetteType::Default}};
    for (const Case& c : cases) {
        MoveTo(centre + c.offset);
        EXPECT_EQ(controller->ActiveVignette(), c.shown) << c.offset.x << ", " << c.offset.z;
    }
    // Both entries have been matched by exits. A request left over from either would keep this
    // count above 0.
    EXPECT_EQ(controller->RequestCount(VignetteType::Toxic), 0);
}

}  // namespace
}  // namespace vexa::test
