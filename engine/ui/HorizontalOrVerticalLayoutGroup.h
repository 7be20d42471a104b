// The shared part of the row and column layouts: spacing, and whether children are sized by the group and
// stretched to fill it.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

template <class T>
class TypeBuilder;

// Derived layouts choose the direction by passing isVertical; everything else about the line is
// handled here.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    bool childControlWidth() const { return childControlWidth_; }
    bool childControlHeight() const { return childControlHeight_; }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetChildForceExpandWidth(bool v);
    void SetChildForceExpandHeight(bool v);
    void SetChildControlWidth(bool v);
    void SetChildControlHeight(bool v);
    void SetReverseArrangement(bool v);

    static void Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    // Records the group's totals for one axis: 0 is width, 1 is height.
    void CalcAlongAxis(int axis, bool isVertical);
    // Relies on the totals from CalcAlongAxis for the same axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    // Leaves min and preferred equal when controlSize is false.
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
    void SetFlag(bool& flag, bool v);

    float spacing_ = 0.0f;
    // When on, a child counts as flexible even if it asks for no extra room.
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    // When off, children are moved but keep their own sizeDelta on that axis.
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool reverseArrangement_ = false;
};

}  // namespace engine
