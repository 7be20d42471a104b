/*
 * Shows a long list through a small set of cloned rows, each reused for whichever data item falls
 * on it. Setup measures the template, works out how many rows cover the viewport, and calls
 * UpdateTotalItems to make them and size the content. Each scroll change then runs CheckUpdate,
 * which finds the first visible item and has Refill move and fill just the rows that changed. The
 * row count, the total and the last first index are shared between these steps, so a new total
 * forces a full refill.
 */
#include "framework/ui/widgets/DynamicVerticalLayout.h"

#include <algorithm>
#include <cmath>
#include <typeindex>

#include "engine/content/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace vexa {
namespace {
// Far enough that no viewport shows it.
constexpr float kHiddenY = 1'000'000'000.0f;

// The row's counterpart in a clone of its object: the provider names the row by any of its components, so match
// the concrete class and its place among the object's components of that class.
engine::Component* CloneRow(engine::Component& row, engine::Transform& parent) {
    // The dynamic type of the row, since the reference itself is only a Component. If the row is
    // the second of its class on the object, ordinal ends at 1, and the second match in the clone
    // is returned.
    const std::type_index type(typeid(row));
    int ordinal = 0;
    for (const auto& c : row.sceneObject().components()) {
        if (c.get() == &row) break;
        const engine::Component& other = *c;
        if (std::type_index(typeid(other)) == type) ++ordinal;
    }
    engine::SceneObject* clone = engine::Instantiate(row.sceneObject(), &parent);
    if (clone == nullptr) return nullptr;
    for (const auto& c : clone->components()) {
        const engine::Component& copy = *c;
        if (std::type_index(typeid(copy)) != type) continue;
        if (ordinal-- == 0) return c.get();
    }
    return nullptr;
}
}  // namespace

// The order matters: the row height feeds the visible count, which in turn limits the rows that
// UpdateTotalItems creates.
void DynamicVerticalLayout::Setup(IDataProvider& dataProvider, int initialItems) {
    provider = &dataProvider;
    rect = engine::Ref<engine::RectTransform>(engine::RectTransform::Of(transform()));
    const engine::RectTransform* row = engine::RectTransform::Of(dataProvider.GetItemTemplate().transform());
    itemHeight = row != nullptr ? engine::math::RoundToInt(row->rect().height) : 0;
    CalculateNumItemsVisible();
    UpdateTotalItems(initialItems);
    // Drops the earlier subscription first, so that a repeated Setup without a scroll view does
    // not keep listening to the old one.
    _scrollChanged.Reset();
    if (engine::ScrollRect* view = scroll.Get())
        _scrollChanged = view->onValueChanged.Subscribe([this](engine::Vector2) { CheckUpdate(false); });
}

void DynamicVerticalLayout::CalculateNumItemsVisible() {
    const float step = spacing + static_cast<float>(itemHeight);
    // Rows of no height never fill the viewport: one row is all there is to recycle.
    if (step <= 0.0f) {
        numItemsVisible = 1;
        return;
    }
    // The extra row covers a scroll position that cuts rows at both ends. A viewport of 500 with
    // rows of 100 and spacing 10 gives ceil(4.55) + 1 = 6. A new count takes effect at the next
    // UpdateTotalItems.
    numItemsVisible = static_cast<int>(std::ceil((GetRectHeight() + offset.x + offset.y) / step)) + 1;
}

void DynamicVerticalLayout::UpdateTotalItems(int totalItems) {
    totalItems = std::max(totalItems, 0);
    numPhysicalItems = std::min(numItemsVisible, totalItems);
    if (static_cast<int>(items.size()) < numPhysicalItems && provider != nullptr) {
        engine::Component& tmpl = provider->GetItemTemplate();
        while (static_cast<int>(items.size()) < numPhysicalItems) {
            engine::Component* clone = CloneRow(tmpl, transform());
            if (clone == nullptr) break;
            items.emplace_back(clone);
        }
    } else if (static_cast<int>(items.size()) > numPhysicalItems) {
        // Surplus rows are kept for later growth. All are moved away here, and the full
        // CheckUpdate below brings back those still in use; with no items, it returns early and
        // they stay hidden.
        HideAllViaPosition();
    }
    // Must be set before CheckUpdate, which clamps the first index with it.
    numTotalItems = totalItems;
    if (engine::RectTransform* content = rect.Get()) {
        // Spacing lies only between rows: 10 items of 100 with spacing 10 need 1000 + 90, plus the
        // padding.
        const float height = spacing * static_cast<float>(std::max(totalItems - 1, 0)) +
                             static_cast<float>(totalItems * itemHeight) + padding.x + padding.y;
        content->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    }
    CheckUpdate(true);
}

void DynamicVerticalLayout::CheckUpdate(bool allVisible) {
    if (updateDisabled || numPhysicalItems <= 0) return;
    const float step = spacing + static_cast<float>(itemHeight);
    int first = 0;
    // Scrolling matters only when there are enough items to use every visible row; a shorter list
    // starts at 0. With a step of 110 and no offset or padding, a scroll of 250 gives item 2.
    if (numPhysicalItems >= numItemsVisible && step > 0.0f)
        first = std::max(0, static_cast<int>(std::floor((GetAnchoredY() - offset.x - padding.x) / step)));
    // Keeps the window inside the data: 10 items on 6 rows can start at 4 at the latest.
    first = std::min(first, numTotalItems - numPhysicalItems);
    visibleDataIndexMin = first;
    if (first == lastVisibleDataIndexMin && !allVisible) return;
    const int end = first + numPhysicalItems;
    visibleDataIndexMax = end;
    int from = first;
    int to = end;
    // Only items that entered the window are filled. With 6 rows, going from first 2 to 4 fills 8
    // and 9, and going back fills 2 and 3. After a jump past the whole window, the max and min
    // widen this to all rows.
    if (!allVisible) {
        if (first > lastVisibleDataIndexMin) {
            from = std::max(lastVisibleDataIndexMin + numPhysicalItems, first);
        } else {
            to = std::min(lastVisibleDataIndexMin, end);
        }
    }
    Refill(from, to);
    lastVisibleDataIndexMin = visibleDataIndexMin;
}

void DynamicVerticalLayout::Refill(int from, int to) {
    if (provider == nullptr) return;
    for (int i = from; i < to; ++i) {
        // The window is exactly numPhysicalItems long, so the remainder gives each item its own
        // row, and an item that stays in view keeps it. With 6 rows, item 8 takes over row 2 from
        // item 2.
        engine::Component* row = items[static_cast<std::size_t>(i % numPhysicalItems)].Get();
        if (row == nullptr) continue;
        // Positions go downward from the content's top: item 2 with height 100, spacing 10 and
        // padding.x 20 lies at -240.
        const float y = -static_cast<float>(i * itemHeight) - padding.x - spacing * static_cast<float>(i);
        row->transform().SetLocalPosition(engine::Vector3(0.0f, y, 0.0f));
        provider->SetupItem(*row, i);
    }
}

void DynamicVerticalLayout::HideAllViaPosition() {
    for (const auto& item : items)
        if (engine::Component* row = item.Get())
            row->transform().SetLocalPosition(engine::Vector3(0.0f, kHiddenY, 0.0f));
}

// Includes rows that are currently hidden, and leaves out destroyed ones.
std::vector<engine::Component*> DynamicVerticalLayout::GetItems() const {
    std::vector<engine::Component*> out;
    for (const auto& item : items)
        if (engine::Component* row = item.Get()) out.push_back(row);
    return out;
}

float DynamicVerticalLayout::GetRectHeight() const {
    const engine::RectTransform* viewport = engine::RectTransform::Of(transform().parent());
    return viewport != nullptr ? viewport->rect().height : 0.0f;
}

// Content without a RectTransform counts as unscrolled.
float DynamicVerticalLayout::GetAnchoredY() const {
    const engine::RectTransform* content = engine::RectTransform::Of(transform());
    return content != nullptr ? content->anchoredPosition().y : 0.0f;
}

void DynamicVerticalLayout::Reflect(engine::TypeBuilder<DynamicVerticalLayout>& t) {
    t.Field("offset", &DynamicVerticalLayout::offset)
        .Field("padding", &DynamicVerticalLayout::padding)
        .Field("spacing", &DynamicVerticalLayout::spacing)
        .Field("scroll", &DynamicVerticalLayout::scroll);
}

namespace {
const engine::TypeRegistrar<DynamicVerticalLayout> registrar("DynamicVerticalLayout");
}

}  // namespace vexa
