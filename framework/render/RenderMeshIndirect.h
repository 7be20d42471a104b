// A fixed indirect draw: two commands of ten copies of the mesh each, placed by the material's shader, the whole
// batch moved by "_ObjectToWorld" to (-4.5, 0, 0).
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/QueuedDraw.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class RenderMeshIndirect : public engine::Component {
public:
    static constexpr int commandCount = 2;

    const engine::GraphicsBuffer* commandBuffer() const { return commandBuf.get(); }
    void SetMaterial(std::string value) { material = std::move(value); }
    void SetMesh(std::string value) { mesh = std::move(value); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<RenderMeshIndirect>& t);

private:
    std::string material;
    std::string mesh;
    std::unique_ptr<engine::GraphicsBuffer> commandBuf;
    std::array<engine::IndirectDrawIndexedArgs, commandCount> commandData{};
    std::unique_ptr<engine::Material> material_;
};

}  // namespace vexa
