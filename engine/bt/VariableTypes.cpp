/*
 * Keeps the table of variable types and answers lookups by name, by kind and by C++ type. The
 * built-in types are entered when the table is first used, and Register adds further ones. Entries
 * are not removed or replaced, so a type's address serves as its identity, which Compatible relies
 * on.
 */
#include "engine/bt/VariableTypes.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine::bt {
namespace {

// byName owns the types; the other two hold plain pointers into it.
struct Registry {
    std::map<std::string, std::unique_ptr<VariableType>> byName;
    std::map<std::type_index, const VariableType*> byCppType;
    std::vector<const VariableType*> byKind;

    Registry() {
        // Must follow ValueKind order, because Get uses the kind as an index into byKind.
        const std::pair<const char*, ValueKind> own[] = {
            {"Float", ValueKind::Float},         {"Int", ValueKind::Int},         {"Bool", ValueKind::Bool},
            {"String", ValueKind::String},       {"Vector3", ValueKind::Vector3}, {"LayerMask", ValueKind::LayerMask},
            {"FloatList", ValueKind::FloatList}, {"Object", ValueKind::Object},
        };
        for (const auto& [name, kind] : own) {
            auto type = std::make_unique<VariableType>(VariableType{name, kind, {}});
            // The pointer is taken before the move into byName empties the unique_ptr.
            byKind.push_back(type.get());
            byName.emplace(name, std::move(type));
        }
        // Transform shares the Object kind, so it stays out of byKind, where the plain Object
        // holds that place.
        auto transform =
            std::make_unique<VariableType>(VariableType{"Transform", ValueKind::Object, [](const Object& o) {
                                                            return dynamic_cast<const Transform*>(&o) != nullptr;
                                                        }});
        byCppType.emplace(typeid(Transform), transform.get());
        byName.emplace("Transform", std::move(transform));
    }
};

Registry& Types() {
    // Built on first call, so a registration that runs during static initialization still finds
    // the built-in types.
    static Registry registry;
    return registry;
}

}  // namespace

const VariableType* VariableTypes::Find(const std::string& name) {
    auto& types = Types();
    auto it = types.byName.find(name);
    return it == types.byName.end() ? nullptr : it->second.get();
}

const VariableType& VariableTypes::Get(ValueKind kind) {
    return *Types().byKind[static_cast<std::size_t>(kind)];
}

const VariableType& VariableTypes::ForObject(std::type_index type) {
    auto& types = Types();
    auto it = types.byCppType.find(type);
    // An unregistered class falls back to the plain Object type, which Compatible lets bind to any
    // object variable.
    return it != types.byCppType.end() && it->second->kind == ValueKind::Object ? *it->second : Get(ValueKind::Object);
}

const VariableType& VariableTypes::ForEnum(std::type_index type) {
    auto& types = Types();
    auto it = types.byCppType.find(type);
    return it != types.byCppType.end() && it->second->kind == ValueKind::Int ? *it->second : Get(ValueKind::Int);
}

bool VariableTypes::Compatible(const VariableType& input, const VariableType& variable) {
    if (&input == &variable) return true;
    const VariableType& object = Get(ValueKind::Object);
    // A Transform input fits an Object variable and the reverse, but two different registered
    // classes do not fit, nor does an Int input fit a Float variable.
    return input.kind == ValueKind::Object && variable.kind == ValueKind::Object &&
           (&input == &object || &variable == &object);
}

void VariableTypes::Register(const std::string& name, ValueKind kind, std::type_index type,
                             std::function<bool(const Object&)> accepts) {
    auto& types = Types();
    if (types.byName.contains(name)) {
        Log::Error("The behaviour-tree variable type \"" + name + "\" is registered twice; the first one stays");
        return;
    }
    auto entry = std::make_unique<VariableType>(VariableType{name, kind, std::move(accepts)});
    // emplace keeps an existing entry, so a C++ type registered under two names is found by both
    // names but maps back to the first.
    types.byCppType.emplace(type, entry.get());
    types.byName.emplace(name, std::move(entry));
}

}  // namespace engine::bt
