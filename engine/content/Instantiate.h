// Clones of templates and of live objects: the whole hierarchy with its components and their fields, references
// inside the hierarchy pointed at the clone; hooks run once the clone is complete.
#pragma once

#include <type_traits>

#include "engine/core/SceneObject.h"

namespace engine {

class Template;

// Without a parent the clone joins the active scene. Null when the template has no prototype.
SceneObject* Instantiate(const Template& original, Transform* parent = nullptr);
SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr);

// The clone's counterpart of `component` (which belongs to the cloned object's hierarchy root).
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(T& component, Transform* parent = nullptr) {
    SceneObject& root = component.sceneObject();
    SceneObject* clone = Instantiate(root, parent);
    return clone != nullptr ? clone->GetComponent<T>() : nullptr;
}

}  // namespace engine
