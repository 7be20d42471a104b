/*
 * Makes a clone hierarchy match its source in two passes over a map of source and clone objects.
 * MapHierarchy builds the map and checks the shape, CopyFields copies each component through its
 * registered type, and RemapReferences then redirects references found in the map. CopyHierarchy
 * runs these in that order.
 */
#include "engine/reflect/FieldCopier.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

Result<void> MapInto(const SceneObject& source, const SceneObject& clone, ReferenceMap& map) {
    const auto& from = source.components();
    const auto& to = clone.components();
    const auto& fromChildren = source.transform().children();
    const auto& toChildren = clone.transform().children();
    // Equal counts let the loops below index both sides with one i.
    if (from.size() != to.size() || fromChildren.size() != toChildren.size()) {
        return Fail("'" + clone.name() + "' does not have the shape of '" + source.name() +
                    "' (components or children differ)");
    }
    map.Add(source, const_cast<SceneObject&>(clone));
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Component& a = *from[i];
        const Component& b = *to[i];
        // The exact runtime types must match; a derived component does not pass for its base.
        if (typeid(a) != typeid(b)) {
            return Fail("component " + std::to_string(i) + " of '" + clone.name() + "' is not of the type of '" +
                        source.name() + "''s");
        }
        map.Add(*from[i], *to[i]);
    }
    for (std::size_t i = 0; i < fromChildren.size(); ++i) {
        if (auto r = MapInto(fromChildren[i]->sceneObject(), toChildren[i]->sceneObject(), map); !r) return r;
    }
    return {};
}

}  // namespace

Result<void> FieldCopier::CopyFields(const Object& source, Object& clone) {
    const TypeInfo* type = TypeRegistry::TypeOf(source);
    if (type == nullptr) return Fail("cannot copy '" + source.name() + "': its type is not registered");
    // RecordSerializer gets untyped pointers, so the types have to be proved equal here.
    if (TypeRegistry::TypeOf(clone) != type || typeid(source) != typeid(clone)) {
        return Fail("cannot copy '" + source.name() + "' onto '" + clone.name() + "': they differ in type");
    }
    RecordSerializer::Copy(*type, type->FromObject(clone), type->FromObject(source));
    return {};
}

void FieldCopier::RemapReferences(Object& clone, const ReferenceMap& map) {
    if (const TypeInfo* type = TypeRegistry::TypeOf(clone))
        RecordSerializer::Remap(*type, type->FromObject(clone), map);
}

Result<ReferenceMap> FieldCopier::MapHierarchy(const SceneObject& source, const SceneObject& clone) {
    ReferenceMap map;
    if (auto r = MapInto(source, clone, map); !r) return tl::unexpected(r.error());
    return map;
}

Result<void> FieldCopier::CopyHierarchy(const SceneObject& source, SceneObject& clone) {
    // Mapping first means a difference in shape is found before any field of the clone changes,
    // and lets copyAll index both sides unchecked.
    Result<ReferenceMap> map = MapHierarchy(source, clone);
    if (!map) return tl::unexpected(map.error());
    std::vector<Component*> clones;
    // A lambda can't name itself, so it receives itself as self in order to recurse into children.
    auto copyAll = [&](const SceneObject& from, const SceneObject& to, auto& self) -> Result<void> {
        for (std::size_t i = 0; i < from.components().size(); ++i) {
            if (auto r = CopyFields(*from.components()[i], *to.components()[i]); !r) return r;
            clones.push_back(to.components()[i].get());
        }
        const auto& children = from.transform().children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (auto r = self(children[i]->sceneObject(), to.transform().children()[i]->sceneObject(), self); !r)
                return r;
        }
        return {};
    };
    // An unregistered component type stops the copy here, with earlier components already copied
    // but not remapped.
    if (auto r = copyAll(source, clone, copyAll); !r) return r;
    // Must follow the copy, which brings in the source's references: a clone's field naming source
    // component B is turned to B's clone here.
    for (Component* c : clones)
        RemapReferences(*c, *map);
    return {};
}

}  // namespace engine
