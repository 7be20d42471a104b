/*
 * Stores layout sizes set by hand and asks for a rebuild when they change. Every setter leads to
 * SetDirty, which marks both the node and its parent, since the parent's layout is what uses these
 * values.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Shared by the six size setters, which pass the member to change. Setting an equal value does
// nothing, so code may set sizes repeatedly without causing rebuilds.
void LayoutElement::Set(float& field, float v) {
    if (field == v) return;
    field = v;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int v) {
    if (layoutPriority_ == v) return;
    layoutPriority_ = v;
    SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool v) {
    if (ignoreLayout_ == v) return;
    ignoreLayout_ = v;
    SetDirty();
}

void LayoutElement::SetDirty() {
    RectTransform* rect = RectTransform::Of(transform());
    // Without a RectTransform the node takes no part in layout, so there is nothing to mark.
    if (rect == nullptr) return;
    LayoutRebuilder::MarkLayoutForRebuild(*rect);
    // Leaving (or joining) the parent's layout changes the parent's, which the mark above may not reach.
    if (auto* parent = RectTransform::Of(rect->parent())) LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    // Properties are bound through the setters, so the change check and the rebuild mark stay with
    // them.
    t.Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
}

namespace {
const TypeRegistrar<LayoutElement> registrar("LayoutElement");
}

}  // namespace engine
