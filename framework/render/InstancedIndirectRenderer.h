// Draws one mesh many times in a single instanced call, each copy placed by its own 4x4 transform, which the
// material's shader reads from "_ItemBuffer" by instance index.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/GraphicsBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderParams.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace vexa {

class InstancedIndirectRenderer : public engine::Component {
public:
    const std::vector<engine::Matrix4x4>& Items() const { return _items; }
    void Add(const engine::Matrix4x4& matrix) { _items.push_back(matrix); }
    // The buffer follows only at the next UpdateBuffers.
    void SetItems(std::vector<engine::Matrix4x4> items) { _items = std::move(items); }
    void UpdateBuffers();
    void RenderPrimitives();
    // Null while no buffer is held.
    const engine::GraphicsBuffer* itemBuffer() const { return _itemBuffer.get(); }

    void SetMaterial(std::string material) { _material = std::move(material); }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override { RenderPrimitives(); }

    static void Reflect(engine::TypeBuilder<InstancedIndirectRenderer>& t);

private:
    std::string _material;
    std::string _mesh;
    engine::ShadowCastingMode _shadowCastingMode = engine::ShadowCastingMode::On;
    bool _debugDrawGizmos = false;
    std::vector<engine::Matrix4x4> _items;
    std::unique_ptr<engine::GraphicsBuffer> _itemBuffer;
    std::unique_ptr<engine::Material> material_;
};

}  // namespace vexa
