/*
 * Scrolls a list that shows many items with a few reused rows, and checks where each row stands
 * and which items get filled again. LabelRows supplies the row template and records each fill in
 * `filled`, which tests clear to see only what the next step causes. ScrollTo moves the content
 * and tells the list, and Rows turns the outcome into text.
 */
#include "framework/ui/widgets/DynamicVerticalLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

namespace vexa::test {
namespace {

// Rows are labels that show their data index; every fill is recorded.
class LabelRows : public DynamicVerticalLayout::IDataProvider {
public:
    explicit LabelRows(engine::Text& row) : row_(row) {}
    engine::Component& GetItemTemplate() override { return row_; }
    void SetupItem(engine::Component& item, int dataIndex) override {
        // The cast holds because the rows are made from the template above, which is a Text.
        static_cast<engine::Text&>(item).SetText(std::to_string(dataIndex));
        filled.push_back(dataIndex);
    }
    std::vector<int> filled;

private:
    engine::Text& row_;
};

class DynamicVerticalLayoutTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* viewport = engine::RectTransform::Create("Viewport");
        // A height of 500 with rows of 100 lets five fit, and one more covers a partly scrolled
        // view: six in all.
        viewport->SetSizeDelta(engine::Vector2(300.0f, 500.0f));
        scroll = viewport->sceneObject().AddComponent<engine::ScrollRect>();
        content = engine::RectTransform::Create("Content", viewport);
        list = content->sceneObject().AddComponent<DynamicVerticalLayout>();
        list->scroll = engine::Ref<engine::ScrollRect>(scroll);
        auto* row = engine::RectTransform::Create("Row");
        row->SetSizeDelta(engine::Vector2(300.0f, 99.6f));  // rounds to 100
        rows = std::make_unique<LabelRows>(*row->sceneObject().AddComponent<engine::Text>());
    }
    void ScrollTo(float y) {
        // The position must be set before the event is raised: the event carries the same zero
        // each time, so the list can learn the new place only from the content.
        content->SetAnchoredPosition(engine::Vector2(0.0f, y));
        scroll->onValueChanged.Raise(engine::Vector2(0.0f));
    }
    // Each row's label and place, top to bottom by data index: "0@0 1@-100 ..."; hidden rows as "h".
    std::string Rows() const {
        std::string out;
        // Rows come in the list's own order. A recycled row keeps its slot, so after scrolling
        // down by one row index 6 is printed first.
        for (engine::Component* row : list->GetItems()) {
            const float y = row->transform().localPosition().y;
            if (!out.empty()) out += " ";
            out += y > 1e8f ? "h" : static_cast<engine::Text*>(row)->text() + "@" + std::to_string(static_cast<int>(y));
        }
        return out;
    }

    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    DynamicVerticalLayout* list = nullptr;
    std::unique_ptr<LabelRows> rows;
};

TEST_F(DynamicVerticalLayoutTest, AHundredItemsUseTheRowsThatFitPlusOne) {
    list->Setup(*rows, 100);
    EXPECT_EQ(list->itemHeightValue(), 100);
    EXPECT_EQ(list->GetItems().size(), 6u);
    EXPECT_EQ(rows->filled, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Rows(), "0@0 1@-100 2@-200 3@-300 4@-400 5@-500");
    EXPECT_FLOAT_EQ(content->rect().height, 100.0f * 100.0f);
}

TEST_F(DynamicVerticalLayoutTest, ScrollingRefillsOnlyTheRowsThatCameIntoView) {
    list->Setup(*rows, 100);
    rows->filled.clear();
    ScrollTo(100.0f);
    EXPECT_EQ(rows->filled, std::vector<int>{6});
    EXPECT_EQ(Rows(), "6@-600 1@-100 2@-200 3@-300 4@-400 5@-500");
    // 150 / 100 rounds down to first row 1, as before. 320 gives 3, so rows 3 to 8 are wanted and
    // only 7 and 8 are new.
    ScrollTo(150.0f);  // still the same first row
    EXPECT_EQ(rows->filled, std::vector<int>{6});
    ScrollTo(320.0f);
    EXPECT_EQ(rows->filled, (std::vector<int>{6, 7, 8}));
    rows->filled.clear();
    ScrollTo(0.0f);
    EXPECT_EQ(rows->filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Rows(), "0@0 1@-100 2@-200 3@-300 4@-400 5@-500");
}

TEST_F(DynamicVerticalLayoutTest, AJumpFarDownFillsEveryRowOnceAndStopsAtTheLastItems) {
    list->Setup(*rows, 100);
    rows->filled.clear();
    // The first row is capped at 100 - 6 = 94, and `visibleMax` is one past the last index. At the
    // other end a negative place gives 0.
    ScrollTo(1e6f);
    EXPECT_EQ(list->visibleMin(), 94);
    EXPECT_EQ(list->visibleMax(), 100);
    EXPECT_EQ(rows->filled, (std::vector<int>{94, 95, 96, 97, 98, 99}));
    ScrollTo(-500.0f);
    EXPECT_EQ(list->visibleMin(), 0);
}

TEST_F(DynamicVerticalLayoutTest, FewerItemsThanFitGetARowEachAndScrollingNeverRefills) {
    list->Setup(*rows, 3);
    EXPECT_EQ(Rows(), "0@0 1@-100 2@-200");
    rows->filled.clear();
    for (float y : {100.0f, 250.0f, -40.0f})
        ScrollTo(y);
    EXPECT_TRUE(rows->filled.empty());
}

TEST_F(DynamicVerticalLayoutTest, ShrinkingMovesEveryRowOutOfSightBeforePlacingTheVisibleOnes) {
    list->Setup(*rows, 100);
    ScrollTo(300.0f);
    // Two items are left while the content still stands at 300, so the view falls back to index 0
    // and the four spare rows go out of sight.
    list->UpdateTotalItems(2);
    EXPECT_EQ(Rows(), "0@0 1@-100 h h h h");
    EXPECT_FLOAT_EQ(content->rect().height, 200.0f);
    // Growing again reuses the rows it has.
    content->SetAnchoredPosition(engine::Vector2(0.0f));
    list->UpdateTotalItems(8);
    EXPECT_EQ(list->GetItems().size(), 6u);
    EXPECT_EQ(Rows(), "0@0 1@-100 2@-200 3@-300 4@-400 5@-500");
}

TEST_F(DynamicVerticalLayoutTest, SpacingAndPaddingPlaceRowsAndSizeTheContent) {
    list->spacing = 10.0f;
    // x is the space above the first row and y the space below the last. Row i stands at -(20 + i
    // * 110), so row 3 is at -350, and the content is 480 high.
    list->padding = engine::Vector2(20.0f, 30.0f);
    list->Setup(*rows, 4);
    EXPECT_EQ(Rows(), "0@-20 1@-130 2@-240 3@-350");
    EXPECT_FLOAT_EQ(content->rect().height, 10.0f * 3 + 4 * 100.0f + 20.0f + 30.0f);
}

TEST_F(DynamicVerticalLayoutTest, AnEmptyListHasNoRowsAndDisabledUpdatesWait) {
    list->Setup(*rows, 0);
    EXPECT_FALSE(list->HasItems());
    list->UpdateTotalItems(50);
    rows->filled.clear();
    list->SetUpdateDisabled(true);
    ScrollTo(200.0f);
    EXPECT_TRUE(rows->filled.empty());
    list->SetUpdateDisabled(false);
    // The ignored scroll left items 0 to 5 in the rows, so showing 2 to 7 now needs just 6 and 7.
    ScrollTo(200.0f);
    EXPECT_EQ(rows->filled, (std::vector<int>{6, 7}));
}

}  // namespace
}  // namespace vexa::test
