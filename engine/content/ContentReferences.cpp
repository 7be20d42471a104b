/*
 * Turns a JSON reference into the object it stands for. Resolve checks the shape, then sends
 * assets and templates to the shared Assets store by path and scene objects to ResolveObject,
 * which looks the id up in this file's map. For a scene object the result may be the object, its
 * transform or one of its components, depending on the reference and on the type the field asks
 * for.
 */
#include "engine/content/ContentReferences.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {
namespace {

bool IsA(const Component& c, const TypeInfo& t) {
    // TypeOf may give null, in which case the component matches nothing.
    const TypeInfo* own = TypeRegistry::TypeOf(c);
    return own != nullptr && own->IsA(t);
}

std::string Describe(const SceneObject& o, int id) {
    return "object " + std::to_string(id) + (o.name().empty() ? "" : " (" + o.name() + ")");
}

}  // namespace

Result<Object*> ContentReferences::Resolve(const nlohmann::json& reference, const ReferenceRequest& request) {
    const bool hasObject = reference.contains("object");
    const bool hasAsset = reference.contains("asset");
    const bool hasTemplate = reference.contains("template");
    // The bools add up as integers: "object" with "asset" makes 2 and a lone "component" makes 0,
    // and both are refused.
    if (hasObject + hasAsset + hasTemplate != 1) {
        return Fail("a reference names exactly one of \"object\", \"asset\" or \"template\"");
    }
    for (auto& [key, value] : reference.items()) {
        if (key != "object" && key != "component" && key != "asset" && key != "template") {
            return Fail("unknown member \"" + key + "\" in a reference");
        }
    }
    if (hasObject) return ResolveObject(reference, request);

    const auto& pathValue = hasAsset ? reference["asset"] : reference["template"];
    if (!pathValue.is_string() || pathValue.get<std::string>().empty()) {
        return Fail(std::string("\"") + (hasAsset ? "asset" : "template") + "\" must be a content path");
    }
    const std::string path = pathValue.get<std::string>();
    if (hasAsset) {
        auto asset = Assets::Load(path);
        if (!asset) return tl::unexpected(asset.error());
        return static_cast<Object*>(*asset);
    }
    // ReferTemplate leaves the objects unbuilt, so reading a reference does not pay for building
    // what it names.
    auto tmpl = Assets::ReferTemplate(path);
    if (!tmpl) return tl::unexpected(tmpl.error());
    return static_cast<Object*>(*tmpl);
}

// Tries the most explicit choice first: a named component, then the requested type, then the
// object itself. The first matching component in the object's order is taken, so with two of one
// type the later one cannot be reached this way.
Result<Object*> ContentReferences::ResolveObject(const nlohmann::json& reference, const ReferenceRequest& request) {
    if (objects_ == nullptr) return Fail("a data asset cannot refer to scene objects");
    const auto& idValue = reference["object"];
    if (!idValue.is_number_integer()) return Fail("\"object\" must be an object id of this file");
    const int id = idValue.get<int>();
    auto it = objects_->find(id);
    if (it == objects_->end()) return Fail("there is no object " + std::to_string(id) + " in " + file_);
    SceneObject& o = *it->second;

    // A named component is returned without comparing it with the requested type.
    if (auto named = reference.find("component"); named != reference.end()) {
        if (!named->is_string()) return Fail("\"component\" must name a component type");
        const TypeInfo* type = TypeRegistry::Find(named->get<std::string>());
        if (type == nullptr || type->kind() != TypeKind::Component) {
            return Fail("\"" + named->get<std::string>() + "\" is not a registered component type");
        }
        for (auto& c : o.components()) {
            // IsA also accepts derived types, so naming a base type finds a component that extends
            // it.
            if (IsA(*c, *type)) return static_cast<Object*>(c.get());
        }
        return Fail(Describe(o, id) + " has no " + type->name() + " component");
    }
    // Several components could implement an interface, so none is guessed; the error shows the
    // form to write, with this object's id filled in.
    if (request.kind == ReferenceKind::Interface) {
        return Fail("name the component of " + Describe(o, id) + " that implements " + request.typeName +
                    " ({\"object\": " + std::to_string(id) + ", \"component\": \"Type\"})");
    }
    if (request.type == std::type_index(typeid(SceneObject)) || request.type == std::type_index(typeid(Object))) {
        return static_cast<Object*>(&o);
    }
    // The transform is fetched through its own accessor rather than by searching the component
    // list.
    if (request.type == std::type_index(typeid(Transform))) return static_cast<Object*>(&o.transform());
    if (request.registered != nullptr && request.registered->kind() == TypeKind::Component) {
        for (auto& c : o.components()) {
            if (IsA(*c, *request.registered)) return static_cast<Object*>(c.get());
        }
        return Fail(Describe(o, id) + " has no " + request.typeName + " component");
    }
    // Reached when the requested type is none of the above, for example one that is not
    // registered; the object itself is returned.
    return static_cast<Object*>(&o);
}

}  // namespace engine
