/*
 * Queues layout roots and runs them in passes until nothing is left to do. A change at a node is
 * traced to the root that covers it, which enters the dirty list once; ProcessDirty adds groups
 * whose children changed, then rebuilds outer roots before inner ones. A rebuild measures and sets
 * the horizontal axis, then the vertical one. One static state holds the queue, the enabled groups
 * and the root being laid out, and has no locking, so calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRoles.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Passes of queued work per update before giving up on a layout that keeps re-queuing itself.
constexpr int kMaxPasses = 16;

struct RebuildState {
    // Held as Ref rather than raw pointers, since a node may be destroyed while it waits; the null
    // ones are dropped before use.
    std::vector<Ref<RectTransform>> dirty;
    std::vector<Ref<LayoutGroup>> groups;
    RectTransform* current = nullptr;  // the root being laid out, within one call
    bool processing = false;
};

RebuildState& State() {
    static RebuildState s;
    return s;
}

// The node whose rebuild covers a change at `rect`: the outermost group in the unbroken chain of groups above it,
// else `rect` itself when it controls a layout; null when no layout depends on it.
RectTransform* LayoutRootOf(RectTransform& rect) {
    // For group A holding group B holding a text, a change at the text gives A. With a plain node
    // between A and B, the climb stops there and gives B.
    RectTransform* root = LayoutRoles::Of(rect.sceneObject()).controls() ? &rect : nullptr;
    RectTransform* node = &rect;
    while (auto* parent = RectTransform::Of(node->parent())) {
        if (!LayoutRoles::Of(parent->sceneObject()).group) break;
        root = parent;
        node = parent;
    }
    return root;
}

template <class F>
void ForEachChildRect(RectTransform& rect, F&& f) {
    // A copy, because a layout call may add or remove children and invalidate an iterator into the
    // live list.
    const std::vector<Transform*> children = rect.children();
    for (Transform* child : children) {
        if (auto* r = RectTransform::Of(child)) f(*r);
    }
}

void PerformCalculation(RectTransform& rect, void (ILayoutElement::*calculate)()) {
    if (!rect.sceneObject().activeInHierarchy()) return;
    // The reference stays valid through the recursion: Rebuild holds a scope open, and an
    // unordered_map doesn't move its entries when others are added.
    const LayoutRoles::Roles& roles = LayoutRoles::Of(rect.sceneObject());
    // The descent ends at a node with neither elements nor a group, so nothing beneath it is
    // measured in this rebuild.
    if (roles.elements.empty() && !roles.group) return;
    // Children first: a group's sizes come from theirs.
    ForEachChildRect(rect, [calculate](RectTransform& child) { PerformCalculation(child, calculate); });
    for (ILayoutElement* e : roles.elements)
        (e->*calculate)();
}

void PerformControl(RectTransform& rect, void (ILayoutController::*control)()) {
    if (!rect.sceneObject().activeInHierarchy()) return;
    const LayoutRoles::Roles& roles = LayoutRoles::Of(rect.sceneObject());
    // Likewise, a node without controllers ends the way down; a group beneath it is laid out as a
    // root of its own.
    if (!roles.controls()) return;
    // The node's own size first, then what it does to its children, then theirs.
    for (ILayoutController* c : roles.selfControllers)
        (c->*control)();
    for (ILayoutController* c : roles.controllers)
        (c->*control)();
    ForEachChildRect(rect, [control](RectTransform& child) { PerformControl(child, control); });
}

void Rebuild(RectTransform& root) {
    const LayoutRoles::Scope scope;
    RebuildState& s = State();
    // Saved and put back at the end, because a controller may force another rebuild from inside
    // this one.
    RectTransform* outer = s.current;
    s.current = &root;
    // The order matters: widths must be set before the vertical calculation, which may depend on
    // them, as wrapped text does.
    PerformCalculation(root, &ILayoutElement::CalculateLayoutInputHorizontal);
    PerformControl(root, &ILayoutController::SetLayoutHorizontal);
    PerformCalculation(root, &ILayoutElement::CalculateLayoutInputVertical);
    PerformControl(root, &ILayoutController::SetLayoutVertical);
    s.current = outer;
}

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent())
        ++d;
    return d;
}

void CheckGroups() {
    RebuildState& s = State();
    // Groups destroyed without unregistering are swept out here.
    std::erase_if(s.groups, [](const Ref<LayoutGroup>& g) { return g.IsNull(); });
    const std::vector<Ref<LayoutGroup>> groups = s.groups;
    for (const auto& g : groups) {
        LayoutGroup* group = g.Get();
        if (group == nullptr || !group->isActiveAndEnabled()) continue;
        // Asking also stores the new signature, so the change must be queued now; the next check
        // won't report it again.
        if (group->ChildrenChanged()) {
            if (RectTransform* rect = group->rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
        }
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (!IsAlive(&rect)) return;
    Rebuild(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    const LayoutRoles::Scope scope;
    RectTransform* root = LayoutRootOf(rect);
    if (root == nullptr) return;
    // Only the innermost running root is skipped. A different root marked during a rebuild is
    // queued and waits for a later pass.
    RebuildState& s = State();
    // The layout being run already covers it.
    if (root == s.current) return;
    for (const auto& d : s.dirty) {
        // A root is queued once, however many of its nodes changed.
        if (d == root) return;
    }
    s.dirty.emplace_back(root);
}

void LayoutRebuilder::NoteRectResized(RectTransform& rect) {
    const LayoutRoles::Scope scope;
    const auto* parent = RectTransform::Of(rect.parent());
    // A resized child matters to the group above unless it ignores layout; a node with its own
    // controllers matters in either case.
    const bool placedByParent = parent != nullptr && LayoutRoles::Of(parent->sceneObject()).group &&
                                !LayoutRoles::Of(rect.sceneObject()).ignored;
    if (placedByParent || LayoutRoles::Of(rect.sceneObject()).controls()) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::NoteHierarchyChanged(RectTransform& rect) {
    const LayoutRoles::Scope scope;
    if (auto* parent = RectTransform::Of(rect.parent())) {
        if (LayoutRoles::Of(parent->sceneObject()).group) MarkLayoutForRebuild(*parent);
    }
}

void LayoutRebuilder::ProcessDirty() {
    RebuildState& s = State();
    // A call from within a layout returns at once; the outer loop picks up whatever was queued.
    if (s.processing) return;
    s.processing = true;
    // Roles are kept for the whole run, all passes included, so a component toggled during it may
    // still be seen in its earlier state.
    const LayoutRoles::Scope scope;
    CheckGroups();
    int pass = 0;
    while (!s.dirty.empty()) {
        // Sixteen passes may run; if work remains for a seventeenth, the queue is dropped so that
        // the frame can finish.
        if (++pass > kMaxPasses) {
            Log::WarningOnce(
                "LayoutRebuilder: endless passes",
                "Interface layout keeps asking for another pass; a layout controller probably changes a size "
                "that another controller sets (a content size fitter under a layout group, say). Remove one.");
            s.dirty.clear();
            break;
        }
        std::vector<Ref<RectTransform>> batch;
        // Swapping empties the queue first, so roots marked while this batch runs go to the next
        // pass and don't disturb the loop.
        batch.swap(s.dirty);
        // Must come before the sort, whose comparison dereferences both refs.
        std::erase_if(batch, [](const Ref<RectTransform>& r) { return r.IsNull(); });
        // Outer layouts first: they set the sizes inner ones start from.
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
            return Depth(*a) < Depth(*b);
        });
        for (const auto& r : batch) {
            RectTransform* root = r.Get();
            // Checked again because an earlier rebuild in the batch may have destroyed or
            // deactivated this root. An inactive root leaves the queue without being laid out.
            if (root != nullptr && root->sceneObject().activeInHierarchy()) Rebuild(*root);
        }
    }
    s.processing = false;
}

bool LayoutRebuilder::isRebuilding() {
    // True inside a rebuild, forced ones included, but false between two roots of a batch.
    return State().current != nullptr;
}

size_t LayoutRebuilder::pendingCount() {
    return State().dirty.size();
}

void LayoutRebuilder::RegisterGroup(LayoutGroup& group) {
    RebuildState& s = State();
    for (const auto& g : s.groups) {
        if (g == &group) return;
    }
    s.groups.emplace_back(&group);
}

void LayoutRebuilder::UnregisterGroup(LayoutGroup& group) {
    std::erase_if(State().groups, [&group](const Ref<LayoutGroup>& g) { return g.IsNull() || g == &group; });
}

void LayoutRebuilder::ResetForTests() {
    State() = RebuildState{};
}

namespace {
const engine::ProcessReset reset{[] { LayoutRebuilder::ResetForTests(); }};
}

}  // namespace engine
