/*
 * Measures and places children in a single line, for rows and columns alike. CalcAlongAxis gathers
 * the children's minimum, preferred and flexible sizes into totals for one axis, and
 * SetChildrenAlongAxis later shares out the actual size using those totals, so it must come second
 * for the same axis. Both read a child through GetChildSizes, which keeps measuring and placing in
 * agreement. The setters mark the layout dirty only when a value really changes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Lower bound first: a child's minimum wins over a smaller upper bound.
float ClampLowFirst(float value, float low, float high) {
    // std::clamp would not do here, as it is undefined when the lower bound exceeds the upper.
    // With a value of 50, a minimum of 80 and a preferred size of 60, the result is 80.
    if (value < low) return low;
    return value > high ? high : value;
}

}  // namespace

// The flag is one of the group's own members, passed by reference so that every bool setter shares
// the change check and the dirty mark.
void HorizontalOrVerticalLayoutGroup::SetFlag(bool& flag, bool v) {
    if (flag == v) return;
    flag = v;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool v) {
    SetFlag(childForceExpandWidth_, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool v) {
    SetFlag(childForceExpandHeight_, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool v) {
    SetFlag(childControlWidth_, v);
}
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool v) {
    SetFlag(childControlHeight_, v);
}
void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool v) {
    SetFlag(reverseArrangement_, v);
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (controlSize) {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    } else {
        // A child the group does not size keeps its own.
        min = preferred = child.sizeDelta()[axis];
        flexible = 0.0f;
    }
    // Raises a missing or smaller weight to 1 but keeps a larger one, so a child asking for 3
    // still gets three times the share of a child asking for none.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const std::vector<RectTransform*> children = RectChildren();
    if (axis == 0) RememberChildren();
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    // The totals start from the padding, so a group without children still reports its padding as
    // its size.
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // Across the flow the largest child sets the size; along it the children add up.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, one more than there are gaps. Preferred sizes of 100 and 50 with
    // spacing 10 and padding 20 total 20 + 110 + 60 - 10 = 180. With no children no spacing was
    // added, so none is taken off.
    if (!across && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // A child's minimum may exceed its preferred size, and the shrinking step in
    // SetChildrenAlongAxis counts on a preferred total no lower than the minimum.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (self == nullptr) return;
    std::vector<RectTransform*> children = RectChildren();
    // Only the placing order changes; the totals are the same in either order.
    if (reverseArrangement_) std::reverse(children.begin(), children.end());
    const Rect r = self->rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = isVertical != (axis == 1);
    const float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());

    if (across) {
        const float innerSize = size - padding;
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Across the flow each child is fitted on its own. With 100 inside the padding, a
            // minimum of 20 and a preferred size of 60, it gets 60, or the full 100 if it is
            // flexible.
            const float required = ClampLowFirst(innerSize, min, flexible > 0.0f ? size : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its own size and is aligned within its slot: a child of 40 in a
                // slot of 100 with alignment 0.5 is shifted by 30.
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? this->padding().left : this->padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            // Nobody takes the spare room, so the whole line is aligned as a block. The preferred
            // total includes the padding, which is taken off to leave the size of the content
            // alone.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        } else {
            // Spare room per unit of flexible size. A size of 300 with a preferred total of 180
            // and a flexible total of 2 gives 60 for each unit.
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    // Short of room, children shrink from their preferred sizes toward their minimums, all alike.
    float minMaxLerp = 0.0f;
    // Equal totals would make the division below 0 / 0 or worse, and leave nothing to shrink.
    // Otherwise a minimum of 100, a preferred total of 200 and a size of 150 give 0.5, halfway for
    // each child. Below the minimum total the factor stays at 0, so children keep their minimums
    // and run past the edge.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    }
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot and not by the child's own size, so children the group does not
        // size still sit in evenly shared slots.
        pos += childSize + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Base<LayoutGroup>();
    // Each property is bound to its setter and not to the member, which keeps the change check and
    // the dirty mark with it.
    t.Property("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Property("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement,
                  &HorizontalOrVerticalLayoutGroup::SetReverseArrangement);
}

namespace {
const TypeRegistrar<HorizontalOrVerticalLayoutGroup> registrar("HorizontalOrVerticalLayoutGroup");
}

}  // namespace engine
