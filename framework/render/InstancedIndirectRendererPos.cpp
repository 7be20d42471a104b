/*
 * Draws copies of a mesh from a list of plain positions, uploaded to a GPU buffer that each Update
 * draws from. Positions can come from the registered field or from AddPosition; those added after
 * OnEnable need a call to UpdateBuffers before they appear.
 */
#include "framework/render/InstancedIndirectRendererPos.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace vexa {

void InstancedIndirectRendererPos::OnEnable() {
    UpdateBuffers();
}

void InstancedIndirectRendererPos::OnDisable() {
    _worldPosBuffer.reset();
}

// The old buffer is dropped before the empty check, so an empty list cannot leave earlier
// positions on screen. The stride of 12 bytes is three 4-byte floats, the layout the shader must
// read.
void InstancedIndirectRendererPos::UpdateBuffers() {
    _worldPosBuffer.reset();
    if (_positions.empty()) {
        engine::Log::Debug("Positions count is 0", this);
        return;
    }
    _worldPosBuffer = std::make_unique<engine::GraphicsBuffer>(engine::GraphicsBuffer::Target::Structured,
                                                               static_cast<int>(_positions.size()), 12);
    _worldPosBuffer->SetData(_positions);
}

void InstancedIndirectRendererPos::RenderPrimitives() {
    const engine::Mesh* mesh = engine::Mesh::Primitive(_mesh);
    if (_material.empty() || mesh == nullptr) return;
    if (material_ == nullptr || material_->shader() != _material)
        material_ = std::make_unique<engine::Material>(_material);
    // UpdateBuffers creates a new buffer object, so the binding is renewed on every draw.
    material_->SetBuffer("_WorldPosBuffer", _worldPosBuffer.get());
    engine::RenderParams params(material_.get());
    params.worldBounds = engine::Bounds{engine::Vector3(0.0f), engine::Vector3(5000.0f)};
    // As with the matrices: never more copies than the buffer holds.
    const int held = _worldPosBuffer != nullptr ? _worldPosBuffer->count() : 0;
    // With 100 positions and no buffer, held is 0 and the draw asks for no copies.
    engine::Graphics::RenderMeshInstanced(params, mesh, 0, std::min(static_cast<int>(_positions.size()), held));
}

void InstancedIndirectRendererPos::Reflect(engine::TypeBuilder<InstancedIndirectRendererPos>& t) {
    t.Field("_material", &InstancedIndirectRendererPos::_material)
        .Field("_mesh", &InstancedIndirectRendererPos::_mesh)
        .Field("_positions", &InstancedIndirectRendererPos::_positions);
}

namespace {
const engine::TypeRegistrar<InstancedIndirectRendererPos> registrar("InstancedIndirectRendererPos");
}

}  // namespace vexa
