/*
 * Keeps one process-wide map from a scene object to the interface components enabled on it. Adding
 * creates the object's node on demand, while removing only looks it up and then lets DropIfEmpty
 * erase it once nothing is left. Find can therefore answer null for an object without a node, and
 * never creates one.
 */
#include "engine/ui/UiNodeRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/ProcessState.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// Keyed by address only for lookup: an entry leaves when its components are disabled, which they are before
// their object is freed, and the Refs inside read null if one ever outlived it.
std::unordered_map<const SceneObject*, UiNodeRegistry::Node>& Nodes() {
    // Built on first use, so code running during static initialisation in another source file can
    // already reach it.
    static std::unordered_map<const SceneObject*, UiNodeRegistry::Node> nodes;
    return nodes;
}

template <class T>
void AddTo(std::vector<Ref<T>>& list, T& item) {
    for (const auto& r : list) {
        if (r == &item) return;
    }
    list.emplace_back(&item);
}

// Sweeps out null Refs as well, so a stale entry cannot keep the list non-empty and the node
// alive.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&item](const Ref<T>& r) { return r.IsNull() || r == &item; });
}

void DropIfEmpty(const SceneObject& o) {
    auto it = Nodes().find(&o);
    if (it == Nodes().end()) return;
    const UiNodeRegistry::Node& n = it->second;
    if (n.graphics.empty() && n.groups.empty() && n.canvas.IsNull() && n.scaler.IsNull() && n.masks <= 0)
        Nodes().erase(it);
}

const engine::ProcessReset reset{[] { UiNodeRegistry::ResetForTests(); }};

}  // namespace

void UiNodeRegistry::Add(Graphic& g) {
    AddTo(Nodes()[&g.sceneObject()].graphics, g);
}

void UiNodeRegistry::Remove(Graphic& g) {
    if (auto it = Nodes().find(&g.sceneObject()); it != Nodes().end()) RemoveFrom(it->second.graphics, g);
    DropIfEmpty(g.sceneObject());
}

void UiNodeRegistry::Add(CanvasGroup& g) {
    AddTo(Nodes()[&g.sceneObject()].groups, g);
}

void UiNodeRegistry::Remove(CanvasGroup& g) {
    if (auto it = Nodes().find(&g.sceneObject()); it != Nodes().end()) RemoveFrom(it->second.groups, g);
    DropIfEmpty(g.sceneObject());
}

// There is one slot per object, so a later canvas replaces the earlier one.
void UiNodeRegistry::Add(Canvas& c) {
    Nodes()[&c.sceneObject()].canvas = Ref<Canvas>(&c);
}

// Clears the slot only if it still holds this canvas: after adding A and then B, removing A leaves
// B in place.
void UiNodeRegistry::Remove(Canvas& c) {
    if (auto it = Nodes().find(&c.sceneObject()); it != Nodes().end() && it->second.canvas == &c) {
        it->second.canvas.Reset();
    }
    DropIfEmpty(c.sceneObject());
}

void UiNodeRegistry::Add(CanvasScaler& s) {
    Nodes()[&s.sceneObject()].scaler = Ref<CanvasScaler>(&s);
}

void UiNodeRegistry::Remove(CanvasScaler& s) {
    if (auto it = Nodes().find(&s.sceneObject()); it != Nodes().end() && it->second.scaler == &s) {
        it->second.scaler.Reset();
    }
    DropIfEmpty(s.sceneObject());
}

// Masks are counted, not listed, so a repeated Add is not filtered out and each needs its own
// Remove: two adds and one removal leave 1, which keeps the node.
void UiNodeRegistry::Add(RectMask2D& m) {
    ++Nodes()[&m.sceneObject()].masks;
}

void UiNodeRegistry::Remove(RectMask2D& m) {
    if (auto it = Nodes().find(&m.sceneObject()); it != Nodes().end()) --it->second.masks;
    DropIfEmpty(m.sceneObject());
}

// The pointer leads into the map. Adding other objects does not move a node, but the pointer dies
// when its own node is erased or the map is cleared.
const UiNodeRegistry::Node* UiNodeRegistry::Find(const SceneObject& object) {
    auto it = Nodes().find(&object);
    return it != Nodes().end() ? &it->second : nullptr;
}

void UiNodeRegistry::ResetForTests() {
    Nodes().clear();
}

}  // namespace engine
