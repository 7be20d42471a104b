// Reads the layout sizes of a node from the layout elements on it (text, images, groups, layout elements).
#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    // axis 0 is horizontal, 1 vertical. A node with no element of an opinion reads 0.
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    // All three at once (one look at the node's elements).
    static void GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible);

    // The value of the highest-priority active element that has one (>= 0); the largest among equals.
    static float GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                   float defaultValue);
};

}  // namespace engine
