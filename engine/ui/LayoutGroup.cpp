/*
 * Gives layout groups their shared base: it picks the children to place, holds the sizes computed
 * for the group and turns padding and alignment into child positions. Changes to settings, and
 * enabling or disabling the group, queue a layout through LayoutRebuilder. Changes among the
 * children are found by comparing a signature of their ids with the remembered one. A derived
 * group is expected to store its sizes with SetLayoutInputForAxis, then place children from
 * GetStartOffset with SetChildAlongAxis.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutRoles.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetPadding(const RectOffset& padding) {
    // An unchanged value queues nothing, so setting the same padding repeatedly costs no layout.
    if (padding_ == padding) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment) {
    if (childAlignment_ == alignment) return;
    childAlignment_ = alignment;
    SetDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return RectTransform::Of(transform());
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    // Keeps the roles read for these children until the list is complete.
    const LayoutRoles::Scope scope;
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        RectTransform* rect = RectTransform::Of(child);
        if (rect == nullptr || !child->sceneObject().activeInHierarchy()) continue;
        if (!LayoutRoles::Of(child->sceneObject()).ignored) out.push_back(rect);
    }
    return out;
}

std::vector<int> LayoutGroup::Signature() const {
    std::vector<int> ids;
    ids.reserve(transform().children().size());
    // An inactive child is kept as its negated id, so that toggling one shows.
    for (const Transform* c : transform().children())
        ids.push_back(c->sceneObject().activeInHierarchy() ? c->GetInstanceID() : -c->GetInstanceID());
    return ids;
}

void LayoutGroup::RememberChildren() {
    lastChildren_ = Signature();
}

bool LayoutGroup::ChildrenChanged() {
    // The new signature replaces the old one here, so one change is reported by one call and the
    // next call returns false.
    std::vector<int> now = Signature();
    if (now == lastChildren_) return false;
    lastChildren_ = std::move(now);
    return true;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchor's number is read as a 3 by 3 grid: column a % 3, row a / 3. The value 5 gives
    // column 2 and row 1, so 1.0 across and 0.5 down.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const RectTransform* rect = rectTransform();
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = rect != nullptr ? (axis == 0 ? rect->rect().width : rect->rect().height) : 0.0f;
    // With 200 available, 100 of content and padding of 10 on both sides, the surplus is 80;
    // centred, content starts at 10 + 40 = 50. Content that doesn't fit makes the surplus
    // negative, which moves a centred or end-aligned start back past the padding.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Measured from the top-left: x grows right, y grows down.
    RectValues v = child.values();
    // Both axes are anchored even though one is being placed. With the anchors on one point,
    // sizeDelta is the child's size itself.
    v.anchorMin = v.anchorMax = Vector2(0.0f, 1.0f);
    v.sizeDelta[axis] = size;
    // The position is that of the pivot, not the edge. With pos 10, size 40 and pivot 0.5, x
    // becomes 30 and y becomes -30.
    v.anchoredPosition[axis] = axis == 0 ? pos + size * v.pivot.x : -pos - size * (1.0f - v.pivot.y);
    child.SetValues(v);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = rectTransform(); rect != nullptr && isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::OnEnable() {
    if (rectTransform() == nullptr) {
        Log::WarningOnce("LayoutGroup: no RectTransform",
                         "A layout group on '" + sceneObject().name() +
                             "' has no RectTransform and does nothing; make the object with RectTransform::Create or "
                             "give it a \"rect\" in content.",
                         this);
        // Without a rect the group stays unregistered, so its children aren't checked each update.
        return;
    }
    LayoutRebuilder::RegisterGroup(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::UnregisterGroup(*this);
    // An empty signature makes any children count as changed at the first check after enabling
    // again.
    lastChildren_.clear();
    // The children keep their places; the layout around this node may change.
    if (RectTransform* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& t) {
    t.Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

namespace {
const TypeRegistrar<LayoutGroup> registrar("LayoutGroup");
}

}  // namespace engine
