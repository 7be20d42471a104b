// Copies the serialised fields of objects onto their clones and points the clones' references that name objects
// inside the copied hierarchy at the matching clone objects (references to anything outside stay as they are).
#pragma once

#include "engine/core/Result.h"
#include "engine/reflect/ReferenceMap.h"

namespace engine {

class Object;
class SceneObject;

class FieldCopier {
public:
    // Both must be of the same registered type.
    static Result<void> CopyFields(const Object& source, Object& clone);
    static void RemapReferences(Object& clone, const ReferenceMap& map);
    // Pairs two hierarchies of the same shape: objects by position, their components by index.
    static Result<ReferenceMap> MapHierarchy(const SceneObject& source, const SceneObject& clone);
    // All of it for a whole hierarchy: pairs it, copies every component's fields, then remaps every clone component.
    static Result<void> CopyHierarchy(const SceneObject& source, SceneObject& clone);
};

}  // namespace engine
