// Builds the objects of a scene or template file: objects first, then components, then fields and references,
// so any object can refer to any other; a problem anywhere frees everything it made.
#pragma once

#include <map>
#include <vector>

#include "engine/content/SceneDocument.h"
#include "engine/core/Result.h"

namespace engine {

class SceneObject;

struct BuiltObjects {
    std::vector<SceneObject*> inFileOrder;
    std::map<int, SceneObject*> byId;
};

class ObjectBuilder {
public:
    // Checks what can be checked before building: component types exist and their named fields can be read.
    static Result<void> Check(const SceneDocument& doc);
    // `prototype` builds hidden template objects; otherwise the roots join the scene being built or the active one.
    static Result<BuiltObjects> Build(const SceneDocument& doc, bool prototype);
};

}  // namespace engine
