/*
 * Answers size queries about a node by choosing among the values its layout elements report. The
 * public calls open a roles scope, fetch the element list and let Pick decide by priority. The
 * axis is turned into a getter first, so one selection routine serves both directions.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRoles.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Property = float (*)(const ILayoutElement&);

// A negative value is skipped before its priority counts. With (priority 0, 50), (1, -1), (1, 30)
// and (1, 40) the result is 40; if the last two were absent it would be 50. With no opinion at
// all, the default is returned.
float Pick(const std::vector<ILayoutElement*>& elements, Property property, float defaultValue) {
    float value = defaultValue;
    int priority = std::numeric_limits<int>::min();
    for (const ILayoutElement* element : elements) {
        const float v = property(*element);
        if (v < 0.0f) continue;
        const int p = element->layoutPriority();
        if (p > priority) {
            value = v;
            priority = p;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

Property MinOf(int axis) {
    // The explicit Property conversion gives both lambdas one type, which the conditional needs.
    return axis == 0 ? Property([](const ILayoutElement& e) { return e.minWidth(); })
                     : Property([](const ILayoutElement& e) { return e.minHeight(); });
}
Property PreferredOf(int axis) {
    return axis == 0 ? Property([](const ILayoutElement& e) { return e.preferredWidth(); })
                     : Property([](const ILayoutElement& e) { return e.preferredHeight(); });
}
Property FlexibleOf(int axis) {
    return axis == 0 ? Property([](const ILayoutElement& e) { return e.flexibleWidth(); })
                     : Property([](const ILayoutElement& e) { return e.flexibleHeight(); });
}

const std::vector<ILayoutElement*>& ElementsOf(const RectTransform& rect) {
    return LayoutRoles::Of(rect.sceneObject()).elements;
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, float (*property)(const ILayoutElement&),
                                       float defaultValue) {
    // Must stay open while Pick runs: a getter may ask for roles itself, and outside a scope that
    // would clear the list being walked.
    const LayoutRoles::Scope scope;
    return Pick(ElementsOf(rect), property, defaultValue);
}

void LayoutUtility::GetSizes(const RectTransform& rect, int axis, float& min, float& preferred, float& flexible) {
    const LayoutRoles::Scope scope;
    const std::vector<ILayoutElement*>& elements = ElementsOf(rect);
    min = Pick(elements, MinOf(axis), 0.0f);
    // Elements may disagree, so a minimum of 80 with a preferred size of 50 gives 80.
    preferred = std::max(min, Pick(elements, PreferredOf(axis), 0.0f));
    flexible = Pick(elements, FlexibleOf(axis), 0.0f);
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, MinOf(axis), 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float min, preferred, flexible;
    // Goes through GetSizes because the preferred size needs the minimum as its floor.
    GetSizes(rect, axis, min, preferred, flexible);
    return preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, FlexibleOf(axis), 0.0f);
}

}  // namespace engine
