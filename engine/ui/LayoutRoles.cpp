/*
 * Sorts an object's enabled components into layout roles and keeps the result while a scope is
 * open. Of looks first at the last object asked for, then in the map, and reads the components if
 * both miss. The cache is one static object shared by all callers, and nested scopes count its
 * depth; when the count returns to zero, everything is forgotten.
 */
#include "engine/ui/LayoutRoles.h"

#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {
namespace {

struct Cache {
    int depth = 0;
    std::unordered_map<const SceneObject*, LayoutRoles::Roles> roles;
    // Layout asks about one node several times in a row.
    const SceneObject* lastObject = nullptr;
    // Points into the map, whose entries keep their address as it grows; it must be reset whenever
    // the map is cleared.
    const LayoutRoles::Roles* lastRoles = nullptr;
    void Clear() {
        roles.clear();
        lastObject = nullptr;
        lastRoles = nullptr;
    }
};

Cache& TheCache() {
    static Cache c;
    return c;
}

LayoutRoles::Roles Read(const SceneObject& o) {
    LayoutRoles::Roles r;
    for (const auto& c : o.components()) {
        // The transform takes no role, and disabled behaviours none either.
        if (!c->IsBehaviour() || !c->isActiveAndEnabled()) continue;
        Component* component = c.get();
        if (auto* e = dynamic_cast<ILayoutElement*>(component)) r.elements.push_back(e);
        if (auto* controller = dynamic_cast<ILayoutController*>(component)) {
            // A self controller goes in its own list and doesn't set the group flag, even if it is
            // also an ILayoutGroup.
            if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) {
                r.selfControllers.push_back(controller);
            } else {
                r.controllers.push_back(controller);
                r.group = r.group || dynamic_cast<ILayoutGroup*>(controller) != nullptr;
            }
        }
        if (auto* ignorer = dynamic_cast<ILayoutIgnorer*>(component); ignorer != nullptr && ignorer->ignoreLayout()) {
            r.ignored = true;
        }
    }
    return r;
}

}  // namespace

LayoutRoles::Scope::Scope() {
    ++TheCache().depth;
}

LayoutRoles::Scope::~Scope() {
    Cache& c = TheCache();
    if (--c.depth == 0) c.Clear();
}

const LayoutRoles::Roles& LayoutRoles::Of(const SceneObject& object) {
    Cache& c = TheCache();
    // Outside a scope nothing may be kept: the roles could change before the next call.
    if (c.depth == 0) c.Clear();
    if (c.lastObject == &object) return *c.lastRoles;
    auto it = c.roles.find(&object);
    // A miss reads the components before the entry is inserted.
    if (it == c.roles.end()) it = c.roles.emplace(&object, Read(object)).first;
    c.lastObject = &object;
    c.lastRoles = &it->second;
    return it->second;
}

}  // namespace engine
