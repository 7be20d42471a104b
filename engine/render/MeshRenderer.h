// Draws the mesh of the object's MeshFilter with its material.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    static void Reflect(TypeBuilder<MeshRenderer>& t);
};

}  // namespace engine
