/*
 * Fills a small buffer of draw commands on each Update and issues them in one indirect call, so
 * the GPU takes its index and instance counts from that buffer. Start must run first, as Update
 * does nothing without the buffer.
 */
#include "framework/render/RenderMeshIndirect.h"

#include "engine/app/Shader.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"

namespace vexa {

void RenderMeshIndirect::Start() {
    commandBuf =
        std::make_unique<engine::GraphicsBuffer>(engine::GraphicsBuffer::Target::IndirectArguments, commandCount, 20);
    // Clears all command fields; Update then writes only the two counts, so the start offsets
    // remain zero.
    commandData = {};
}

void RenderMeshIndirect::Update() {
    const engine::Mesh* shape = engine::Mesh::Primitive(mesh);
    if (commandBuf == nullptr || shape == nullptr || material.empty()) return;
    if (material_ == nullptr || material_->shader() != material)
        material_ = std::make_unique<engine::Material>(material);
    static const int objectToWorld = engine::Shader::PropertyToID("_ObjectToWorld");
    engine::MaterialPropertyBlock block;
    block.SetMatrix(objectToWorld, glm::translate(engine::Matrix4x4(1.0f), engine::Vector3(-4.5f, 0.0f, 0.0f)));
    engine::RenderParams params(material_.get());
    params.worldBounds = engine::Bounds{engine::Vector3(0.0f), engine::Vector3(5000.0f)};
    // Only a pointer is stored, so the block must stay alive until the draw call below has been
    // made.
    params.matProps = &block;
    for (engine::IndirectDrawIndexedArgs& command : commandData) {
        // Recomputed on each frame because SetMesh can change the shape. A mesh of 36 indices
        // gives two commands of 36 indices and 10 instances.
        command.indexCountPerInstance = static_cast<std::uint32_t>(shape->indexCount());
        command.instanceCount = 10;
    }
    commandBuf->SetData(std::span<const engine::IndirectDrawIndexedArgs>(commandData));
    engine::Graphics::RenderMeshIndirect(params, shape, *commandBuf, commandCount, 0);
}

void RenderMeshIndirect::OnDestroy() {
    commandBuf.reset();
}

void RenderMeshIndirect::Reflect(engine::TypeBuilder<RenderMeshIndirect>& t) {
    t.Field("material", &RenderMeshIndirect::material).Field("mesh", &RenderMeshIndirect::mesh);
}

namespace {
const engine::TypeRegistrar<RenderMeshIndirect> registrar("RenderMeshIndirect");
}

}  // namespace vexa
