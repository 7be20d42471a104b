/*
 * Checks where layout groups place their children and how a size fitter adapts a rect to its
 * content. The tests build a group under a canvas, give its children declared sizes, then run the
 * layout through a tick or an immediate rebuild. The results are read back in the parent's
 * top-left frame, so they do not depend on where the group sits or on pivots. Vertical, horizontal
 * and grid groups come first, then fitters, alone and with one group inside another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::LayoutElement;
using engine::LayoutRebuilder;
using engine::RectTransform;
using engine::Vector2;

// A child's box in its parent's top-left frame (x right, y down), as a layout group places it.
struct Placed {
    float x, y, width, height;
};

// A rect is measured from its own pivot with y up, so the child's local position is added to reach
// the parent's space, and the vertical axis is flipped against the parent's top edge. In a parent
// 80 high with a centred pivot the top is at 40; a child 80 high, centred at 0, gives 40 - (0 - 40
// + 80) = 0. The child's parent must itself be a rect, as it is dereferenced without a check.
Placed PlacedIn(const RectTransform& child) {
    const engine::Rect r = child.rect();
    const RectTransform* parent = RectTransform::Of(child.parent());
    const engine::Rect p = parent->rect();
    const float left = child.localPosition().x + r.x - p.x;
    const float top = (p.y + p.height) - (child.localPosition().y + r.y + r.height);
    return {left, top, r.width, r.height};
}

// The tolerance absorbs float rounding from shares such as 200 / 3, and the child's name tells
// which of several boxes was misplaced.
void ExpectPlaced(const RectTransform& child, Placed expected) {
    const Placed got = PlacedIn(child);
    const std::string name = child.sceneObject().name();
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(got.width, expected.width, 1e-3f) << name;
    EXPECT_NEAR(got.height, expected.height, 1e-3f) << name;
}

class LayoutTestBase : public vexa::test::ui::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas_ = MakeCanvas();
    }
    RectTransform* Group(float w, float h) { return Box("Group", canvas_->transform(), 100, 100, w, h); }
    // Declares sizes through a layout element and leaves the rect itself alone, so the sizes found
    // later are the group's work. It returns the element so that a test can change a size
    // afterwards; RectOf leads back to the rect.
    static LayoutElement* Child(const std::string& name, RectTransform& parent, float preferredWidth,
                                float preferredHeight, float flexibleWidth = -1, float flexibleHeight = -1) {
        RectTransform* r = RectTransform::Create(name, &parent);
        auto* e = r->sceneObject().AddComponent<LayoutElement>();
        e->SetPreferredWidth(preferredWidth);
        e->SetPreferredHeight(preferredHeight);
        e->SetFlexibleWidth(flexibleWidth);
        e->SetFlexibleHeight(flexibleHeight);
        return e;
    }
    static RectTransform& RectOf(engine::Component* c) { return *RectTransform::Of(c->transform()); }
    engine::Canvas* canvas_ = nullptr;
};

class VerticalLayoutGroupTest : public LayoutTestBase {};

TEST_F(VerticalLayoutGroupTest, StacksActiveChildrenWithPaddingAndSpacingAndFitsTheParent) {
    RectTransform* group = Group(300, 10);
    auto* layout = group->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({10, 10, 20, 20});
    layout->SetSpacing(5);
    // Turned off so that children keep their preferred heights and do not share spare height.
    layout->SetChildForceExpandHeight(false);
    auto* fitter = group->sceneObject().AddComponent<engine::ContentSizeFitter>();
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    auto* a = Child("A", *group, 100, 50);
    auto* hidden = Child("Hidden", *group, 100, 500);
    // Inactive children take neither height nor spacing. If this one counted, its 500 would show
    // at once in the fitted height and in B's position.
    hidden->sceneObject().SetActive(false);
    auto* b = Child("B", *group, 100, 30);
    Tick();

    // Padding, both heights and a single gap make 125; the group started at 10 and was grown by
    // its fitter.
    EXPECT_FLOAT_EQ(group->rect().height, 20 + 50 + 5 + 30 + 20);
    ExpectPlaced(RectOf(a), {10, 20, 280, 50});
    // B starts below the top padding, A and one gap: 20 + 50 + 5 = 75. The width is 300 - 10 - 10
    // = 280 and not the preferred 100, because width is still expanded by default.
    ExpectPlaced(RectOf(b), {10, 75, 280, 30});
    EXPECT_FLOAT_EQ(layout->spacing(), 5);
}

TEST_F(VerticalLayoutGroupTest, ChildrenAddedOrReorderedAreLaidOutAtTheNextUpdateOrOnRequest) {
    RectTransform* group = Group(200, 400);
    auto* layout = group->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    auto* a = Child("A", *group, 50, 40);
    Tick();
    auto* b = Child("B", *group, 50, 60);
    // Not yet: layout runs in the canvas update...
    EXPECT_NE(PlacedIn(RectOf(b)).y, 40.0f);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // ...or when asked for.
    ExpectPlaced(RectOf(b), {0, 40, 200, 60});

    RectOf(b).SetAsFirstSibling();
    Tick();
    // Order follows the siblings: B now comes first with its 60, which pushes A from 0 to 60.
    ExpectPlaced(RectOf(b), {0, 0, 200, 60});
    ExpectPlaced(RectOf(a), {0, 60, 200, 40});

    // Changing a child's preferred size re-lays the group.
    b->SetPreferredHeight(10);
    Tick();
    ExpectPlaced(RectOf(a), {0, 10, 200, 40});
}

class HorizontalLayoutGroupTest : public LayoutTestBase {};

TEST_F(HorizontalLayoutGroupTest, SharesSpareRoomByFlexibleWeightAndShrinksTowardMinimums) {
    struct Case {
        const char* name;
        float width;
        Placed first, second;
    };
    const Case cases[] = {
        // 200 to spare: one part to the first, two to the second.
        {"spare room", 300, {0, 0, 50 + 200.0f / 3, 80}, {50 + 200.0f / 3, 0, 50 + 400.0f / 3, 80}},
        // Room for the minimums (20 + 20) and half of what lies beyond them toward the preferred sizes.
        {"short of room", 70, {0, 0, 35, 80}, {35, 0, 35, 80}},
    };
    // In the first case 300 - 50 - 50 = 200 is shared 1 : 2, so the first child gets 50 + 66.7 and
    // the second 50 + 133.3. In the second case the minimums use 40 of 70, and the other 30 covers
    // half of the 60 still wanted, which gives 20 + 15 = 35 each. The weights play no part there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Group(c.width, 80);
        // Expansion is off for the width only, so that the weights alone decide it. The height
        // keeps its default, which is why children preferring 10 are 80 high.
        group->sceneObject().AddComponent<engine::HorizontalLayoutGroup>()->SetChildForceExpandWidth(false);
        auto* a = Child("A", *group, 50, 10, 1);
        auto* b = Child("B", *group, 50, 10, 2);
        a->SetMinWidth(20);
        b->SetMinWidth(20);
        LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
        ExpectPlaced(RectOf(a), c.first);
        ExpectPlaced(RectOf(b), c.second);
        engine::Object::Destroy(&group->sceneObject());
        Tick();
    }
}

TEST_F(HorizontalLayoutGroupTest, ChildrenItDoesNotSizeKeepTheirSizeAndFollowTheAlignment) {
    RectTransform* group = Group(300, 100);
    auto* layout = group->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
    // With control off on both axes the group only moves its children, and their own rect sizes
    // take the place of preferred sizes.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    layout->SetSpacing(10);
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    RectTransform* a = Box("A", *group, 0, 0, 40, 20);
    RectTransform* b = Box("B", *group, 0, 0, 60, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // 110 wide in all, centred in 300; each centred in the 100 of height.
    ExpectPlaced(*a, {95, 40, 40, 20});
    // The first child starts at (300 - 110) / 2 = 95 and the second after it and the gap, at 95 +
    // 40 + 10 = 145. Vertically they start at (100 - 20) / 2 = 40 and (100 - 40) / 2 = 30.
    ExpectPlaced(*b, {145, 30, 60, 40});
    EXPECT_FLOAT_EQ(layout->preferredWidth(), 110);
}

class GridLayoutGroupTest : public LayoutTestBase {};

TEST_F(GridLayoutGroupTest, FillsCellsFromTheStartCornerAndReportsItsHeight) {
    struct Case {
        const char* name;
        engine::GridConstraint constraint;
        engine::GridCorner corner;
        float width;
        Placed fourth;  // child index 3
        float preferredHeight;
    };
    // Five cells in two columns need three rows: 3 * 50 + 2 * 5 = 160. Index 3 is then in the
    // second column of the second row, at 100 + 10 across and 50 + 5 down. Counting from the right
    // corner puts the second column at the left edge. For the flexible case (330 + 10) / (100 +
    // 10) gives three columns, so index 3 opens the second row, and two rows make 105.
    const Case cases[] = {
        {"two columns",
         engine::GridConstraint::FixedColumnCount,
         engine::GridCorner::UpperLeft,
         400,
         {110, 55, 100, 50},
         160},
        {"two columns from the right",
         engine::GridConstraint::FixedColumnCount,
         engine::GridCorner::UpperRight,
         210,
         {0, 55, 100, 50},
         160},
        {"as many columns as fit",
         engine::GridConstraint::Flexible,
         engine::GridCorner::UpperLeft,
         330,
         {0, 55, 100, 50},
         105},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = Group(c.width, 300);
        auto* grid = group->sceneObject().AddComponent<engine::GridLayoutGroup>();
        grid->SetCellSize(Vector2(100, 50));
        grid->SetSpacing(Vector2(10, 5));
        grid->SetConstraint(c.constraint);
        // Set in every case, but it only counts for the fixed column constraint: the flexible case
        // expects three columns in spite of it.
        grid->SetConstraintCount(2);
        grid->SetStartCorner(c.corner);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i)
            cells.push_back(Box("Cell" + std::to_string(i), *group, 0, 0, 10, 10));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
        ExpectPlaced(*cells[3], c.fourth);
        EXPECT_FLOAT_EQ(grid->preferredHeight(), c.preferredHeight);
        engine::Object::Destroy(&group->sceneObject());
        Tick();
    }
}

// More cells fit than an int counts: the count saturates instead of overflowing, and the layout stays finite.
TEST_F(GridLayoutGroupTest, CellsFarSmallerThanTheGroupStillLayOutInOneRow) {
    RectTransform* group = Group(1e30f, 300);
    auto* grid = group->sceneObject().AddComponent<engine::GridLayoutGroup>();
    // 1e30 / 1e-20 is 1e50, beyond the range of a float as well as of an int, so the column count
    // has to be limited before it is converted.
    grid->SetCellSize(Vector2(1e-20f, 50));
    grid->SetSpacing(Vector2(0, 5));
    grid->SetConstraint(engine::GridConstraint::Flexible);
    RectTransform* cell = Box("Cell", *group, 0, 0, 10, 10);
    Box("Next", *group, 0, 0, 10, 10);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    // One row. Had the count gone wrong and put the second cell below the first, this would be 50
    // + 5 + 50 = 105.
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 50.0f);
    EXPECT_TRUE(std::isfinite(cell->anchoredPosition().x));
}

class ContentSizeFitterTest : public LayoutTestBase {};

TEST_F(ContentSizeFitterTest, SizesATextToItsMeasureAndFollowsItsChanges) {
    RectTransform* label = Box("Label", canvas_->transform(), 0, 0, 10, 10);
    auto* text = label->sceneObject().AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetText("Hello");
    auto* fitter = label->sceneObject().AddComponent<engine::ContentSizeFitter>();
    fitter->SetHorizontalFit(engine::FitMode::PreferredSize);
    fitter->SetVerticalFit(engine::FitMode::PreferredSize);
    Tick();
    // At font size 20 the five letters measure 50 across, and one line is 24 high.
    EXPECT_EQ(label->sizeDelta(), Vector2(50, 24));
    text->SetText("Hi\nthere");
    Tick();
    // The width follows the longest line, "there", which again has five letters, and two lines
    // give 2 * 24 = 48.
    EXPECT_EQ(label->sizeDelta(), Vector2(50, 48));
    fitter->SetHorizontalFit(engine::FitMode::MinSize);
    Tick();
    // A text asks for no minimum width, so this axis drops to 0 while the height stays at the
    // preferred 48: the axes are fitted independently.
    EXPECT_EQ(label->sizeDelta(), Vector2(0, 48));
}

TEST_F(ContentSizeFitterTest, AGroupInsideAFittedGroupIsLaidOutWithIt) {
    // A list that grows with its rows, whose rows are rows of icons.
    RectTransform* list = Group(300, 10);
    auto* column = list->sceneObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    list->sceneObject().AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::FitMode::PreferredSize);
    for (int row = 0; row < 3; ++row) {
        RectTransform* r = RectTransform::Create("Row" + std::to_string(row), list);
        // The rows declare no size themselves. Their heights come from their icons, so the inner
        // groups have to be measured before the column can add them up, and they can place their
        // icons only once the column has sized them.
        r->sceneObject().AddComponent<engine::HorizontalLayoutGroup>();
        for (int i = 0; i < 2; ++i)
            Child("Icon", *r, 40, 30 + 10 * row);
    }
    Tick();
    EXPECT_FLOAT_EQ(list->rect().height, 30 + 40 + 50);
    const RectTransform* last = RectTransform::Of(list->GetChild(2));
    // The third row starts below the first two, 30 + 40 = 70, and is as wide as the list.
    ExpectPlaced(*last, {0, 70, 300, 50});
    // Two icons share the 300 equally although each prefers 40, so the second starts at 150.
    ExpectPlaced(*RectTransform::Of(last->GetChild(1)), {150, 0, 150, 50});
}

}  // namespace
