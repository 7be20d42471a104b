// What a reference member asks for: the kind of target and the C++ type it must be (for checks and messages).
#pragma once

#include <string>
#include <typeindex>

namespace engine {

class TypeInfo;

enum class ReferenceKind {
    Object,     // a scene object or a component: {"object": 7} or {"object": 7, "component": "Target"}
    Asset,      // a data asset: {"asset": "assets/loot.json"}
    Interface,  // a component that must implement an interface, checked at run time
};

struct ReferenceRequest {
    ReferenceKind kind = ReferenceKind::Object;
    std::type_index type = typeid(void);
    const TypeInfo* registered = nullptr;  // null for interfaces and unregistered types
    std::string typeName;
};

}  // namespace engine
