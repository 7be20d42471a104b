/*
 * Resizes its own node, one axis at a time, to the minimum or preferred size that LayoutUtility
 * reports. Changing a mode, enabling or disabling only marks the layout for rebuild; the size is
 * set when the SetLayout methods call Fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    // Setting the same mode again does not trigger another rebuild.
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
    RectTransform* rect = RectTransform::Of(transform());
    const FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    // An unconstrained axis keeps whatever size it has.
    if (rect == nullptr || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // The cast relies on RectAxis using the same numbering as axis: 0 horizontal, 1 vertical.
    rect->SetSizeWithCurrentAnchors(static_cast<RectAxis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (RectTransform* rect = RectTransform::Of(transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& t) {
    t.Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
}

namespace {
const TypeRegistrar<ContentSizeFitter> registrar("ContentSizeFitter");
}

}  // namespace engine
