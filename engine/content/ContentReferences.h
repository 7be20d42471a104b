// Resolves the references of one content file: objects of that file by id, assets and templates by path.
#pragma once

#include <map>
#include <string>

#include "engine/reflect/IReferenceResolver.h"

namespace engine {

class SceneObject;

class ContentReferences : public IReferenceResolver {
public:
    // `objects` may be null for files without objects (data assets).
    ContentReferences(std::string file, const std::map<int, SceneObject*>* objects)
        : file_(std::move(file)), objects_(objects) {}

    Result<Object*> Resolve(const nlohmann::json& reference, const ReferenceRequest& request) override;

private:
    Result<Object*> ResolveObject(const nlohmann::json& reference, const ReferenceRequest& request);
    std::string file_;
    const std::map<int, SceneObject*>* objects_;
};

}  // namespace engine
