/*
 * Asks which interface object lies under a screen point, and in what order when several do. Build
 * makes a canvas holding a full-size back image and a panel with a canvas group, and inside that
 * panel a button; the tests then change this tree and query it again. The changes cover group
 * flags, inactive or disabled objects, sibling order, canvas sorting, render mode and rect masks.
 * Steps within a test build on one another, so a line's expected answer depends on those before
 * it.
 */
#include "engine/ui/CanvasRaycaster.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::CanvasGroup;
using engine::Image;
using engine::SceneObject;

class CanvasRaycasterTest : public vexa::test::ui::UiFixture {
public:
    // Public, for the arranging steps of the case table.
    void Build() {
        // Positions are relative to the parent, so the button at 100, 100 in a panel at 100, 100
        // covers 200 to 300 on both axes. The point 250, 250 is therefore inside the button, the
        // panel and the back image at once, and removing one reveals the next.
        canvas_ = MakeCanvas();
        back_ = ImageBox("Back", canvas_->transform(), 0, 0, 1080, 1920);
        panel_ = ImageBox("Panel", canvas_->transform(), 100, 100, 500, 500);
        group_ = panel_->sceneObject().AddComponent<CanvasGroup>();
        button_ = ImageBox("Button", panel_->transform(), 100, 100, 100, 100);
    }
    engine::Canvas* canvas_ = nullptr;
    Image *back_ = nullptr, *panel_ = nullptr, *button_ = nullptr;
    CanvasGroup* group_ = nullptr;
};

TEST_F(CanvasRaycasterTest, GroupsInactiveObjectsAndTargetsDecideWhatThePointerHits) {
    struct Case {
        const char* name;
        std::function<void(CanvasRaycasterTest&)> arrange;
        const char* top;
    };
    // The third member is the name expected at 250, 250, with an empty name when nothing is hit.
    // When the panel's group lets input pass, the button goes with it, because the button takes
    // its blocking from that group; hence Back rather than Button.
    const Case cases[] = {
        {"all in place", [](auto&) {}, "Button"},
        {"group passes input", [](auto& t) { t.group_->SetBlocksRaycasts(false); }, "Back"},
        {"group only fades", [](auto& t) { t.group_->SetAlpha(0.0f); }, "Button"},
        {"group not interactable still blocks", [](auto& t) { t.group_->SetInteractable(false); }, "Button"},
        {"child group ignores a passing parent",
         [](auto& t) {
             t.group_->SetBlocksRaycasts(false);
             auto* own = t.button_->sceneObject().template AddComponent<CanvasGroup>();
             own->SetIgnoreParentGroups(true);
         },
         "Button"},
        {"disabled group",
         [](auto& t) {
             t.group_->SetBlocksRaycasts(false);
             t.group_->SetEnabled(false);
         },
         "Button"},
        {"panel inactive", [](auto& t) { t.panel_->sceneObject().SetActive(false); }, "Back"},
        {"button not a target", [](auto& t) { t.button_->SetRaycastTarget(false); }, "Panel"},
        {"button image disabled", [](auto& t) { t.button_->SetEnabled(false); }, "Panel"},
        {"canvas disabled", [](auto& t) { t.canvas_->SetEnabled(false); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        c.arrange(*this);
        EXPECT_EQ(TopAt(250, 250), c.top);
        // The back image ends at x = 1080, so this point misses the whole tree whatever the case
        // arranged.
        EXPECT_EQ(TopAt(2000, 250), "");
        // The old canvas must be gone before the next case calls Build, or its boxes would still
        // lie under the same point.
        engine::Object::Destroy(&canvas_->sceneObject());
        Tick();
    }
}

TEST_F(CanvasRaycasterTest, LaterSiblingsAndHigherSortOrdersAreOnTop) {
    Build();
    Image* front = ImageBox("Front", canvas_->transform(), 150, 150, 100, 100);
    // 180, 180 is inside the panel (100 to 600) and Front (150 to 250) but short of the button,
    // which starts at 200, so sibling order alone decides here.
    EXPECT_EQ(TopAt(180, 180), "Front");
    // Bringing a pop-up to the front is making it the last sibling.
    panel_->transform().SetAsLastSibling();
    EXPECT_EQ(TopAt(180, 180), "Panel");
    front->transform().SetAsLastSibling();

    engine::Canvas* other = MakeCanvas("Other", 5);
    ImageBox("OtherBox", other->transform(), 150, 150, 100, 100);
    EXPECT_EQ(TopAt(180, 180), "OtherBox");
    // Raising the whole canvas from below 5 to 10 puts it over the other one, and Front wins again
    // as its last sibling.
    canvas_->SetSortingOrder(10);
    EXPECT_EQ(TopAt(180, 180), "Front");

    // A nested canvas that overrides sorting leaves its parent's order for its own.
    auto* nested = front->sceneObject().AddComponent<engine::Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    // With its own order of 1, Front drops below both the other canvas (5) and the main one (10),
    // which leaves the panel on top.
    EXPECT_EQ(TopAt(180, 180), "Panel");
    nested->SetSortingOrder(20);
    EXPECT_EQ(TopAt(180, 180), "Front");
    nested->SetSortingOrder(1);
    nested->SetOverrideSorting(false);
    // The order of 1 is still set but no longer counts, so Front returns to its place among its
    // siblings.
    EXPECT_EQ(TopAt(180, 180), "Front");

    std::vector<engine::RaycastResult> all;
    engine::CanvasRaycaster::RaycastAll(engine::Vector2(180, 180), all);
    std::vector<std::string> names;
    for (const auto& r : all)
        names.push_back(r.gameObject->name());
    // Canvas order comes before sibling order: the three hits of the canvas at 10 are listed from
    // last sibling to first, then the box of the canvas at 5.
    EXPECT_EQ(names, (std::vector<std::string>{"Front", "Panel", "Back", "OtherBox"}));
}

TEST_F(CanvasRaycasterTest, OverlaysAreAboveCameraCanvasesAndMasksClipTheirChildren) {
    Build();
    auto* cameraObject = SceneObject::Create("UICamera");
    cameraObject->transform().SetPosition(engine::Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // The sorting order of 100 is far above the overlay's, which shows that the render mode is
    // compared before the order.
    engine::Canvas* world = MakeCanvas("CameraCanvas", 100);
    world->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    world->SetWorldCamera(camera);
    world->SetPlaneDistance(5);
    ImageBox("CameraBox", world->transform(), 200, 200, 100, 100);
    EXPECT_EQ(TopAt(250, 250), "Button");
    canvas_->SetEnabled(false);
    // Disabling the overlay proves that the camera's box was under the point all along and had
    // only been covered.
    EXPECT_EQ(TopAt(250, 250), "CameraBox");
    canvas_->SetEnabled(true);

    // Only the part of a child inside its masked parent takes the pointer.
    panel_->sceneObject().AddComponent<engine::RectMask2D>();
    // The panel spans 100 to 600, and this child spans 550 to 750. At 560 it is inside both; at
    // 660 it is still inside the child but past the panel's edge, so the hit falls through to the
    // back image.
    Image* overhang = ImageBox("Overhang", panel_->transform(), 450, 0, 200, 100);
    EXPECT_EQ(TopAt(100 + 460, 150), "Overhang");
    EXPECT_EQ(TopAt(100 + 560, 150), "Back");
    overhang->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(100 + 460, 150), "Panel");
}

TEST_F(CanvasRaycasterTest, TextsTakeThePointerLikeImages) {
    Build();
    // No string is set, so the hit depends on the text's rect and not on its glyphs. The point
    // 750, 725 is the middle of that rect.
    auto* label = Box("Label", canvas_->transform(), 700, 700, 100, 50)->sceneObject().AddComponent<engine::Text>();
    EXPECT_EQ(TopAt(750, 725), "Label");
    label->SetRaycastTarget(false);
    EXPECT_EQ(TopAt(750, 725), "Back");
}

}  // namespace
