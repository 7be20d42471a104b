/*
 * Checks how a pointer manager hands out on-screen pointers for world targets, keeps them within
 * part of the screen, turns and fades them, and takes them back. The fixture builds two cameras, a
 * pointer template and a manager that is switched on last; the tests then toggle markers and let
 * frames run. A marker supplies its position and icon through IPointable, while the test moves the
 * reference point directly. Placement and fading are read after at least one frame, but the
 * pairing of marker and pointer can be read straight after the toggle.
 */
#include "framework/ui/widgets/UIPointerManagerBase.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// Target at its own transform's position, with no icon until a test sets one; the sprite is
// borrowed, so the test must keep it alive while it is used.
class Marker : public engine::Component, public IPointable {
public:
    engine::Vector3 GetPointerTarget() const override { return transform().position(); }
    engine::Sprite* GetPointerIcon() const override { return icon; }
    engine::Sprite* icon = nullptr;
};

// The reference point is a plain position the test moves, as the player would.
class TestPointers : public UIPointerManagerBase {
public:
    void Cameras(engine::Camera* main, engine::Camera* ui) { SetCameras(main, ui); }
    engine::Vector3 reference{0.0f};

protected:
    engine::Vector3 GetReferencePosition() const override { return reference; }
};

class UIPointerManagerBaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mainCam = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
        mainCam->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -10.0f));
        uiCam = engine::SceneObject::Create("UI")->AddComponent<engine::Camera>();
        uiCam->orthographic = true;
        uiCam->transform().SetPosition(engine::Vector3(0.0f, 0.0f, -100.0f));
        auto* tmpl = engine::RectTransform::Create("Pointer");
        auto* pointer = tmpl->sceneObject().AddComponent<UIPointer>();
        pointer->canvasGroup =
            engine::Ref<engine::CanvasGroup>(tmpl->sceneObject().AddComponent<engine::CanvasGroup>());
        auto* iconNode = engine::RectTransform::Create("Icon", tmpl);
        pointer->icon = engine::Ref<engine::Image>(iconNode->sceneObject().AddComponent<engine::Image>());
        // Created inactive, so the template and both cameras are assigned before the manager is
        // first activated; switching it on earlier would start it without them.
        auto* managerObject = engine::SceneObject::Create("Pointers", nullptr, false);
        pointers = managerObject->AddComponent<TestPointers>();
        pointers->pointerTemplate = engine::Ref<UIPointer>(pointer);
        pointers->Cameras(mainCam, uiCam);
        managerObject->SetActive(true);
        Tick();
    }
    Marker* MakeMarker(const engine::Vector3& at) {
        auto* marker = engine::SceneObject::Create("Marker")->AddComponent<Marker>();
        marker->transform().SetPosition(at);
        return marker;
    }
    // Gives viewport coordinates, where 0 to 1 spans the screen, so the expected values below do
    // not depend on the resolution.
    engine::Vector3 OnScreen(const UIPointer& pointer) const {
        return uiCam->WorldToViewportPoint(pointer.transform().position());
    }

    engine::Camera* mainCam = nullptr;
    engine::Camera* uiCam = nullptr;
    TestPointers* pointers = nullptr;
};

TEST_F(UIPointerManagerBaseTest, StartsWithAPoolOfFiveHiddenPointersThatGrowsOnDemand) {
    ASSERT_EQ(pointers->pool().size(), 5u);
    for (const auto& p : pointers->pool())
        EXPECT_FALSE(p->sceneObject().activeSelf());
    // Five toggles use up the initial pool and the last two add one pointer each, giving 7; the
    // markers stay shown, so no pointer is freed in between.
    for (int i = 0; i < 7; ++i)
        pointers->TogglePointer(*MakeMarker(engine::Vector3(0.0f, 0.0f, 20.0f + i)), true);
    EXPECT_EQ(pointers->pool().size(), 7u);
}

TEST_F(UIPointerManagerBaseTest, APointerStaysInsideTheScreenBand) {
    struct Case {
        engine::Vector3 target;
        float x;
        float y;
    } cases[] = {
        {{-1000.0f, 0.0f, 10.0f}, 0.15f, 0.5f},
        {{1000.0f, 0.0f, 10.0f}, 0.85f, 0.5f},
        {{0.0f, 1000.0f, 10.0f}, 0.5f, 0.8f},
        {{0.0f, -1000.0f, 10.0f}, 0.5f, 0.3f},
    };
    for (const auto& c : cases) {
        Marker* marker = MakeMarker(c.target);
        pointers->TogglePointer(*marker, true);
        Tick();
        UIPointer* pointer = pointers->PointerOf(*marker);
        ASSERT_NE(pointer, nullptr);
        const engine::Vector3 at = OnScreen(*pointer);
        EXPECT_NEAR(at.x, c.x, 1e-3f) << c.target.x << "," << c.target.y;
        EXPECT_NEAR(at.y, c.y, 1e-3f) << c.target.x << "," << c.target.y;
        EXPECT_FLOAT_EQ(pointer->transform().position().z, 0.0f);
        pointers->TogglePointer(*marker, false);
    }
}

TEST_F(UIPointerManagerBaseTest, APointerTurnsTowardsItsTargetAndFadesOutNearIt) {
    Marker* marker = MakeMarker(engine::Vector3(10.0f, 0.0f, 0.0f));
    pointers->TogglePointer(*marker, true);
    UIPointer* pointer = pointers->PointerOf(*marker);
    // Starts the fade from a known 0: closing a tenth of the gap each frame leaves 0.9^60, about
    // 0.002, after 60 frames, so alpha ends near 0.998.
    pointer->canvasGroup->SetAlpha(0.0f);
    Frames(60);
    EXPECT_GT(pointer->canvasGroup->alpha(), 0.99f);
    // From the target back to the reference point is -x: a quarter turn about up, mirrored onto the screen.
    EXPECT_NEAR(engine::math::EulerAngles(pointer->transform().rotation()).z, 90.0f, 1e-2f);

    pointers->reference = engine::Vector3(8.0f, 0.0f, 0.0f);  // within 3 units
    const float before = pointer->canvasGroup->alpha();
    Tick();
    // A tenth of the way a frame at 60 frames a second.
    EXPECT_NEAR(pointer->canvasGroup->alpha(), before * 0.9f, 1e-4f);
    Frames(120);
    EXPECT_LT(pointer->canvasGroup->alpha(), 0.01f);
}

TEST_F(UIPointerManagerBaseTest, ShowingATargetTwiceKeepsItsPointer) {
    Marker* marker = MakeMarker(engine::Vector3(0.0f, 0.0f, 20.0f));
    pointers->TogglePointer(*marker, true);
    UIPointer* pointer = pointers->PointerOf(*marker);
    ASSERT_NE(pointer, nullptr);
    EXPECT_FALSE(pointer->icon->enabled());  // no icon to show
    auto icon = std::make_unique<engine::Sprite>();
    marker->icon = icon.get();
    // Toggling on again while shown reads the icon anew and enables the image, without taking a
    // second pointer from the pool.
    pointers->TogglePointer(*marker, true);
    EXPECT_EQ(pointers->PointerOf(*marker), pointer);
    EXPECT_TRUE(pointer->sceneObject().activeSelf());
    EXPECT_TRUE(pointer->icon->enabled());
    EXPECT_EQ(pointer->icon->sprite(), icon.get());

    pointers->TogglePointer(*marker, false);
    EXPECT_EQ(pointers->PointerOf(*marker), nullptr);
    EXPECT_FALSE(pointer->sceneObject().activeSelf());
    pointers->TogglePointer(*marker, false);  // hiding again is harmless
    // The freed pointer is the first one taken next.
    Marker* other = MakeMarker(engine::Vector3(0.0f, 0.0f, 30.0f));
    pointers->TogglePointer(*other, true);
    EXPECT_EQ(pointers->PointerOf(*other), pointers->pool().front().Get());
}

TEST_F(UIPointerManagerBaseTest, ADestroyedTargetGivesItsPointerBack) {
    Marker* marker = MakeMarker(engine::Vector3(0.0f, 0.0f, 20.0f));
    pointers->TogglePointer(*marker, true);
    // Fetched while the marker is alive, since PointerOf needs a reference to it.
    UIPointer* pointer = pointers->PointerOf(*marker);
    engine::Object::Destroy(&marker->sceneObject());
    // Destruction waits for the end of the frame, so a second frame gives the manager a chance to
    // notice the missing target and hide the pointer.
    Frames(2);
    EXPECT_FALSE(pointer->sceneObject().activeSelf());
}

}  // namespace
}  // namespace vexa::test
