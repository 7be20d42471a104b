/*
 * Checks how competing vignette requests are settled and how the images follow. Requests are
 * counted per type, and the type with the most is active at once, while the images catch up over
 * the following frames by fading. The tests therefore read `ActiveVignette()` straight after a
 * request but run frames before they judge an image. The controller is reached through a static
 * instance, which has to be reset around each test.
 */
#include "game/core/vfx/VignetteController.h"

#include <gtest/gtest.h>

#include "engine/content/Assets.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {
namespace {

constexpr const char* kScreen = R"({"objects": [
    {"id": 1, "name": "Vignettes", "components": [{"type": "VignetteController", "fields": {"_vignetteMap": {
        "Frost": {"object": 2, "component": "Image"}, "Toxic": {"object": 3, "component": "Image"}}}}]},
    {"id": 2, "name": "Frost", "parent": 1, "active": false, "components": [{"type": "Image"}]},
    {"id": 3, "name": "Toxic", "parent": 1, "active": false, "components": [{"type": "Image"}]}
]})";

class VignetteControllerTest : public ContentFixture {
protected:
    // The reset has to come before the instantiation: a controller that finds another one already
    // registered removes itself, and `controller` would then point at the wrong one.
    void SetUp() override {
        ContentFixture::SetUp();
        VignetteController::ResetForTests();
        Write("templates/vignettes.json", kScreen);
        auto loaded = engine::Assets::LoadTemplate("templates/vignettes.json");
        ASSERT_TRUE(loaded) << loaded.error().message;
        // Kept so that a test can instantiate a second screen from the same template.
        screen = *loaded;
        engine::SceneObject* root = engine::Instantiate(*screen);
        ASSERT_NE(root, nullptr);
        controller = root->GetComponent<VignetteController>();
        // Children follow the order in `kScreen`: Frost is child 0 and Toxic child 1.
        frost = root->transform().GetChild(0)->sceneObject().GetComponent<engine::Image>();
        toxic = root->transform().GetChild(1)->sceneObject().GetComponent<engine::Image>();
    }
    void TearDown() override {
        VignetteController::ResetForTests();
        ContentFixture::TearDown();
    }
    // Asks for full alpha, so an image still in the middle of a fade does not count as shown.
    static bool Shown(const engine::Image* image) {
        return image->sceneObject().activeSelf() && image->alpha() == 1.0f;
    }

    engine::Template* screen = nullptr;
    VignetteController* controller = nullptr;
    engine::Image* frost = nullptr;
    engine::Image* toxic = nullptr;
};

TEST_F(VignetteControllerTest, TheMostRequestedTypeShowsAndTheFirstRequestedWinsATie) {
    ASSERT_EQ(VignetteController::Instance(), controller);
    struct Step {
        bool add;
        VignetteType type;
        VignetteType shown;
    };
    // Counts of Frost and Toxic after each step: 1-0, 1-1 (Frost was first), 1-2, 1-1 (Frost
    // again), 0-1, 0-0, and 0-0 once more, as the last removal finds nothing to take away.
    const Step steps[] = {
        {true, VignetteType::Frost, VignetteType::Frost},    {true, VignetteType::Toxic, VignetteType::Frost},
        {true, VignetteType::Toxic, VignetteType::Toxic},    {false, VignetteType::Toxic, VignetteType::Frost},
        {false, VignetteType::Frost, VignetteType::Toxic},   {false, VignetteType::Toxic, VignetteType::Default},
        {false, VignetteType::Toxic, VignetteType::Default},
    };
    int i = 0;
    for (const Step& step : steps) {
        if (step.add) {
            controller->AddVignetteRequest(step.type);
        } else {
            controller->RemoveVignetteRequest(step.type);
        }
        EXPECT_EQ(controller->ActiveVignette(), step.shown) << "step " << i;
        ++i;
    }
    EXPECT_EQ(controller->RequestCount(VignetteType::Toxic), 0);  // never below 0
}

TEST_F(VignetteControllerTest, ASwitchFadesTheOldImageOutAndTheNewOneInOverHalfASecond) {
    controller->AddVignetteRequest(VignetteType::Frost);
    // The image is switched on with the request itself, before any frame, but starts fully
    // transparent.
    EXPECT_TRUE(frost->sceneObject().activeSelf());
    EXPECT_FLOAT_EQ(frost->alpha(), 0.0f);
    // 15 frames are 0.25 s, half of the fade. The bounds are wide so that they do not depend on
    // the exact curve.
    Frames(15);
    EXPECT_GT(frost->alpha(), 0.2f);
    EXPECT_LT(frost->alpha(), 0.9f);
    Frames(20);
    EXPECT_TRUE(Shown(frost));

    controller->AddVignetteRequest(VignetteType::Toxic);
    // The first Toxic request only ties with Frost at 1-1, which Frost wins; the second makes it
    // 2-1 and starts the switch.
    controller->AddVignetteRequest(VignetteType::Toxic);
    // 35 frames are 0.58 s, enough for one fade of half a second but not for two in a row, so both
    // images must fade at the same time.
    Frames(35);
    EXPECT_FALSE(frost->sceneObject().activeSelf());
    EXPECT_TRUE(Shown(toxic));
}

TEST_F(VignetteControllerTest, AVignetteThatComesBackWhileItFadesOutStaysShown) {
    controller->AddVignetteRequest(VignetteType::Frost);
    Frames(35);
    controller->AddVignetteRequest(VignetteType::Toxic);
    controller->AddVignetteRequest(VignetteType::Toxic);
    Frames(10);  // Frost is fading out
    controller->RemoveVignetteRequest(VignetteType::Toxic);
    controller->RemoveVignetteRequest(VignetteType::Toxic);
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Frost);
    // A full second outlasts every fade. If the interrupted fade-out of Frost still ran to its
    // end, it would switch the image off here although Frost is active again.
    Frames(60);
    EXPECT_TRUE(Shown(frost));
    EXPECT_FALSE(toxic->sceneObject().activeSelf());
}

TEST_F(VignetteControllerTest, RemovingARequestOfATypeNeverAskedForChangesNothing) {
    controller->RemoveVignetteRequest(VignetteType::Frost);
    EXPECT_EQ(controller->ActiveVignette(), VignetteType::Default);
    EXPECT_EQ(controller->RequestCount(VignetteType::Frost), 0);
    EXPECT_FALSE(frost->sceneObject().activeSelf());
}

TEST_F(VignetteControllerTest, ASecondControllerRemovesItselfAndTheFirstStaysTheInstance) {
    // Held by a `Ref`, which turns false once its object is destroyed; a raw pointer could not be
    // tested after that. The frame in between gives the destruction time to happen.
    const engine::Ref<engine::SceneObject> second(engine::Instantiate(*screen));
    ASSERT_TRUE(second);
    Frames(1);
    EXPECT_EQ(VignetteController::Instance(), controller);
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace vexa::test
