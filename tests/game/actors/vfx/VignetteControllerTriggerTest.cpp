/*
 * Checks how a trigger zone asks the vignette controller for its vignette while the player is
 * inside and takes the request back afterwards. The controller counts requests per vignette type,
 * and the tests read both that count and the vignette shown. Zones are instances of one template,
 * and the player is teleported between them with a few frames in between, so that entering and
 * leaving are noticed. The controller's static state is reset around each test.
 */
#include "game/actors/vfx/VignetteControllerTrigger.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "game/core/vfx/VignetteController.h"
#include "tests/game/actors/player/PlayerTesting.h"

namespace vexa::test {
namespace {

class VignetteControllerTriggerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        VignetteController::ResetForTests();
        controller = engine::SceneObject::Create("Vignettes")->AddComponent<VignetteController>();
        ASSERT_NE(MakePlayer(), nullptr);
        InitPlayer();
        Write("templates/frost.json", R"({"objects": [{"id": 1, "name": "FrostZone", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "size": {"x": 4, "y": 4, "z": 4}}},
            {"type": "VignetteControllerTrigger", "fields": {"_vignetteType": "Frost"}}]}]})");
        auto loaded = engine::Assets::LoadTemplate("templates/frost.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        // The template is kept so that a test can place several zones from a single load.
        zone = *loaded;
    }
    void TearDown() override {
        VignetteController::ResetForTests();
        PlayerFixture::TearDown();
    }
    // Each call makes a separate trigger. The box is 4 wide, so zones at x = 20 and x = -20 cannot
    // overlap.
    VignetteControllerTrigger* Zone(engine::Vector3 at) {
        engine::SceneObject* o = engine::Instantiate(*zone);
        o->transform().SetPosition(at);
        return o->GetComponent<VignetteControllerTrigger>();
    }
    void MoveTo(engine::Vector3 at) {
        player->Teleport(at, engine::Vector3(0, 0, 1), false);
        Frames(3);
    }

    engine::Template* zone = nullptr;
    VignetteController* controller = nullptr;
};

TEST_F(VignetteControllerTriggerTest, ThePlayerInsideAsksForTheVignetteAndLeavingTakesTheRequestBack) {
    Zone(engine::Vector3(20, 0, 0));
    MoveTo(engine::Vector3(20, 0, 0));
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 1);
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Frost);
    // No zone stands here in this test, so the move is a plain exit.
    MoveTo(engine::Vector3(-20, 0, 0));
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 0);
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Default);
}

TEST_F(VignetteControllerTriggerTest, ATriggerDisabledAroundThePlayerNeverTakesAwayAnotherTriggersRequest) {
    // Both zones ask for the same type, so the shared count would show a request released by the
    // wrong one.
    VignetteControllerTrigger* near = Zone(engine::Vector3(20, 0, 0));
    Zone(engine::Vector3(-20, 0, 0));  // another frost zone, where the player goes next
    MoveTo(engine::Vector3(20, 0, 0));
    near->sceneObject().SetActive(false);  // its request goes with it
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 0);
    MoveTo(engine::Vector3(-20, 0, 0));  // no exit from a disabled trigger
    // The count went from 1 to 0 when the first zone was disabled, and the second zone now brings
    // it back to 1.
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 1);
    near->sceneObject().SetActive(true);  // the player is no longer inside
    Frames(3);
    near->sceneObject().SetActive(false);
    // This trigger gave its request back when it was first disabled and has made none since.
    // Giving it back a second time would drop the count to 0 and take the other zone's vignette
    // away while the player stands in it.
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 1);
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Frost);
}

}  // namespace
}  // namespace vexa::test
