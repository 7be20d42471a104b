// Draws a mesh deformed by bones; it holds its mesh itself (shared between its instances) rather than in a filter.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::string& sharedMesh() const { return sharedMesh_; }
    void SetSharedMesh(std::string mesh) { sharedMesh_ = std::move(mesh); }

    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);

private:
    std::string sharedMesh_;
};

}  // namespace engine
