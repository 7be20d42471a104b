// Draws one mesh many times in a single instanced call, each copy at its own world position, which the material's
// shader reads from "_WorldPosBuffer" by instance index (rocks and grass over the base).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class InstancedIndirectRendererPos : public engine::Component {
public:
    const std::vector<engine::Vector3>& positions() const { return _positions; }
    void AddPosition(const engine::Vector3& position) { _positions.push_back(position); }
    void UpdateBuffers();
    void RenderPrimitives();
    const engine::GraphicsBuffer* worldPosBuffer() const { return _worldPosBuffer.get(); }

    void SetMaterial(std::string material) { _material = std::move(material); }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RenderPrimitives(); }

    static void Reflect(engine::TypeBuilder<InstancedIndirectRendererPos>& t);

private:
    std::string _material;
    std::string _mesh;
    std::vector<engine::Vector3> _positions;
    std::unique_ptr<engine::GraphicsBuffer> _worldPosBuffer;
    std::unique_ptr<engine::Material> material_;
};

}  // namespace vexa
