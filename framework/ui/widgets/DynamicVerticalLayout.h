// A vertical scroll list that keeps only the rows that fit in its viewport (plus one) and refills them with data
// as they scroll into view. Put it on the scroll content; a data provider makes and fills the rows.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace vexa {

class DynamicVerticalLayout : public engine::Component {
public:
    class IDataProvider {
    public:
        virtual ~IDataProvider() = default;
        // The row template: a component whose object is cloned for each row.
        virtual engine::Component& GetItemTemplate() = 0;
        virtual void SetupItem(engine::Component& item, int dataIndex) = 0;
    };

    engine::Vector2 offset{0.0f};
    engine::Vector2 padding{0.0f};
    float spacing = 0.0f;
    engine::Ref<engine::ScrollRect> scroll;

    // The provider must outlive the list or be replaced by another Setup.
    void Setup(IDataProvider& provider, int initialItems);
    virtual void UpdateTotalItems(int totalItems);
    void CheckUpdate(bool allVisible = false);
    void SetUpdateDisabled(bool value) { updateDisabled = value; }
    void HideAllViaPosition();
    void CalculateNumItemsVisible();
    bool HasItems() const { return !items.empty(); }
    std::vector<engine::Component*> GetItems() const;

    int itemHeightValue() const { return itemHeight; }
    int numItemsVisibleValue() const { return numItemsVisible; }
    int numPhysicalItemsValue() const { return numPhysicalItems; }
    int visibleMin() const { return visibleDataIndexMin; }
    int visibleMax() const { return visibleDataIndexMax; }

    static void Reflect(engine::TypeBuilder<DynamicVerticalLayout>& t);

protected:
    // The viewport's height: the content's parent.
    virtual float GetRectHeight() const;
    // How far the content is scrolled.
    virtual float GetAnchoredY() const;

private:
    // Places data items [from, to) on the rows that cycle through them.
    void Refill(int from, int to);

    int itemHeight = 0;
    int numItemsVisible = 0;
    int numTotalItems = 0;
    int numPhysicalItems = 0;
    int visibleDataIndexMin = 0;
    int visibleDataIndexMax = 0;
    int lastVisibleDataIndexMin = -1;
    bool updateDisabled = false;
    std::vector<engine::Ref<engine::Component>> items;
    engine::Ref<engine::RectTransform> rect;
    IDataProvider* provider = nullptr;
    engine::Subscription _scrollChanged;
};

}  // namespace vexa
