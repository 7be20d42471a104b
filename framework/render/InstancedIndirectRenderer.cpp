/*
 * Uploads the list of transforms to a GPU buffer and draws that many copies of the mesh on each
 * Update. The list and the buffer are separate: changes to the list reach the GPU only through
 * UpdateBuffers, which OnEnable also calls. The buffer is released on disable, while the list
 * stays and refills it on the next enable.
 */
#include "framework/render/InstancedIndirectRenderer.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace vexa {

void InstancedIndirectRenderer::OnEnable() {
    UpdateBuffers();
}

void InstancedIndirectRenderer::OnDisable() {
    _itemBuffer.reset();
}

// The buffer is rebuilt at the exact size of the list; an empty list leaves it null. The stride of
// 64 bytes is one 4x4 matrix of 4-byte floats, and must match the element the shader reads.
void InstancedIndirectRenderer::UpdateBuffers() {
    _itemBuffer.reset();
    if (_items.empty()) return;
    _itemBuffer = std::make_unique<engine::GraphicsBuffer>(engine::GraphicsBuffer::Target::Structured,
                                                           static_cast<int>(_items.size()), 64);
    _itemBuffer->SetData(_items);
}

void InstancedIndirectRenderer::RenderPrimitives() {
    const engine::Mesh* mesh = engine::Mesh::Primitive(_mesh);
    if (_material.empty() || mesh == nullptr) return;
    // The material object is kept between frames and rebuilt only when the name set by SetMaterial
    // differs from the one it was made with.
    if (material_ == nullptr || material_->shader() != _material)
        material_ = std::make_unique<engine::Material>(_material);
    // Bound again on each draw because UpdateBuffers replaces the buffer object, so an earlier
    // binding would refer to the old one.
    material_->SetBuffer("_ItemBuffer", _itemBuffer.get());
    engine::RenderParams params(material_.get());
    params.worldBounds = engine::Bounds{engine::Vector3(0.0f), engine::Vector3(1000.0f)};
    params.shadowCastingMode = _shadowCastingMode;
    // Items added since the last UpdateBuffers have no data on the GPU yet: only the copies the buffer holds are
    // drawn, never reads past its end.
    const int held = _itemBuffer != nullptr ? _itemBuffer->count() : 0;
    // With 10 items and a buffer of 8, 8 copies are drawn; if SetItems then leaves 5, 5 are drawn.
    engine::Graphics::RenderMeshInstanced(params, mesh, 0, std::min(static_cast<int>(_items.size()), held));
}

// The transforms are not registered as a field; they come from code through Add or SetItems.
void InstancedIndirectRenderer::Reflect(engine::TypeBuilder<InstancedIndirectRenderer>& t) {
    t.Field("_material", &InstancedIndirectRenderer::_material)
        .Field("_mesh", &InstancedIndirectRenderer::_mesh)
        .Field("_shadowCastingMode", &InstancedIndirectRenderer::_shadowCastingMode)
        .Field("_debugDrawGizmos", &InstancedIndirectRenderer::_debugDrawGizmos);
}

namespace {
const engine::EnumRegistrar<engine::ShadowCastingMode> shadowModes("ShadowCastingMode",
                                                                   {{"Off", engine::ShadowCastingMode::Off},
                                                                    {"On", engine::ShadowCastingMode::On},
                                                                    {"TwoSided", engine::ShadowCastingMode::TwoSided},
                                                                    {"ShadowsOnly",
                                                                     engine::ShadowCastingMode::ShadowsOnly}});
const engine::TypeRegistrar<InstancedIndirectRenderer> registrar("InstancedIndirectRenderer");
}  // namespace

}  // namespace vexa
