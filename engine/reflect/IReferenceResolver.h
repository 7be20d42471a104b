// Turns a reference's text into the object it names; the content loader provides one per file it reads.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"
#include "engine/reflect/ReferenceRequest.h"

namespace engine {

class Object;

class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;
    // `reference` is a non-null member text such as {"object": 7}, {"object": 7, "component": "Target"},
    // {"asset": "assets/loot.json"} or {"template": "templates/pickup.json"}. Null means "names nothing"; an error
    // says why (it is recorded at the member's path). The caller checks the result against `request.type`.
    virtual Result<Object*> Resolve(const nlohmann::json& reference, const ReferenceRequest& request) = 0;
};

}  // namespace engine
