// Base of the layout groups: padding, child alignment, and the sizes gathered from the children it places.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }
    int layoutPriority() const override { return 0; }

    // The children it places: active, with a rect, not ignoring layout, in sibling order.
    std::vector<RectTransform*> RectChildren() const;
    // Whether its children (which, in what order, which active) differ from the last time this was asked or the
    // group last laid them out. Cheap enough to ask every frame: no component is looked at.
    bool ChildrenChanged();
    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<LayoutGroup>& t);

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Where content of the given size starts along an axis, after padding and alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Anchors the child to the group's top-left and places it `pos` in along the axis (and sizes it).
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    void RememberChildren();
    void SetDirty();

private:
    std::vector<int> Signature() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    Vector2 totalMin_{0.0f}, totalPreferred_{0.0f}, totalFlexible_{0.0f};
    std::vector<int> lastChildren_;
};

}  // namespace engine
