/*
 * Clones a hierarchy in two passes inside one engine batch. CloneTree first makes every object and
 * component and records each source with its clone in a shared ReferenceMap; Instantiate then
 * copies the fields and remaps the references. The passes can't be merged, because a field may
 * refer to something later in the walk whose clone isn't in the map yet.
 */
#include "engine/content/Instantiate.h"

#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/RecordSerializer.h"
#include "engine/reflect/ReferenceMap.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct ComponentPair {
    const TypeInfo* type;
    const Component* source;
    Component* clone;
};

// Works depth first and returns the clone of src. Component fields are left at their defaults
// here; pairs collects what the second pass has to fill.
SceneObject* CloneTree(const SceneObject& src, Transform* parent, ReferenceMap& map,
                       std::vector<ComponentPair>& pairs) {
    // A prototype is never active in its own right; its clone is active as authored.
    const Transform& st = src.transform();
    const auto* sourceRect = dynamic_cast<const RectTransform*>(&st);
    SceneObject* dst = sourceRect != nullptr ? SceneObject::CreateWithTransform(
                                                   src.name(), MakeComponent<RectTransform>(), parent, src.activeSelf())
                                             : SceneObject::Create(src.name(), parent, src.activeSelf());
    dst->SetLayer(src.layer());
    dst->SetTag(src.tag());
    dst->transform().SetLocalPosition(st.localPosition());
    dst->transform().SetLocalRotation(st.localRotation());
    dst->transform().SetLocalScale(st.localScale());
    // A rect keeps its place relative to its new parent's rect, whatever that parent's size.
    if (sourceRect != nullptr) static_cast<RectTransform&>(dst->transform()).SetValues(sourceRect->values());
    map.Add(src, *dst);
    map.Add(st, dst->transform());
    for (const auto& c : src.components()) {
        // The transform was made together with the object and is already in the map, so it must
        // not be attached a second time.
        if (c.get() == &st) continue;
        const Component& component = *c;
        const TypeInfo* type = TypeRegistry::TypeOf(component);
        // The entry must be for the component's exact class. One found for a base class would
        // create an object without the derived part.
        if (type == nullptr || type->cppType() != std::type_index(typeid(component)) || !type->canCreate()) {
            Log::Error("Instantiate: a component of '" + src.name() + "' (" +
                           TypeRegistry::DisplayName(typeid(component)) +
                           ") is not a registered type and is left out of the clone",
                       &src);
            continue;
        }
        std::unique_ptr<Object> made = type->NewObject();
        auto* clone = dynamic_cast<Component*>(made.get());
        if (clone == nullptr) continue;
        // Ownership is given up only after the cast has succeeded; on the early continue above,
        // made still frees the object.
        made.release();
        dst->AttachComponent(std::unique_ptr<Component>(clone));
        clone->SetEnabled(c->enabled());
        map.Add(*c, *clone);
        pairs.push_back({type, c.get(), clone});
    }
    for (Transform* child : st.children())
        CloneTree(child->sceneObject(), &dst->transform(), map, pairs);
    return dst;
}

}  // namespace

SceneObject* Instantiate(SceneObject& original, Transform* parent) {
    if (!IsAlive(&original)) {
        Log::Error("Instantiate was given an object that has been destroyed.");
        return nullptr;
    }
    Engine& engine = Engine::Instance();
    ReferenceMap map;
    std::vector<ComponentPair> pairs;
    engine.BeginBatch();
    SceneObject* clone = CloneTree(original, parent, map, pairs);
    // Copy leaves the clone's references pointing at the source hierarchy, so Remap has to come
    // after it to swap those for their counterparts in the map.
    for (auto& p : pairs) {
        RecordSerializer::Copy(*p.type, p.type->FromObject(*p.clone), p.type->FromObject(*p.source));
        RecordSerializer::Remap(*p.type, p.type->FromObject(*p.clone), map);
    }
    engine.EndBatch();
    return clone;
}

SceneObject* Instantiate(const Template& original, Transform* parent) {
    // Asking for the root may build the prototype at this point.
    SceneObject* root = original.root();
    if (root == nullptr) {
        Log::Error("Instantiate: the template '" + original.path() + "' has no prototype.");
        return nullptr;
    }
    return Instantiate(*root, parent);
}

}  // namespace engine
