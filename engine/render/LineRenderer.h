// A polyline through a list of points, as the line laser shows its beam, the quest path line its way and a dashed
// outline its shape: the points, how they are read (world or the object's own space, closed into a loop) and how the
// line's texture runs along it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class LineTextureMode { Stretch = 0, Tile = 1 };
enum class LineAlignment { View = 0, TransformZ = 1 };

class LineRenderer : public Renderer {
public:
    bool loop = false;
    bool useWorldSpace = true;
    bool castShadows = true;
    int numCornerVertices = 0;
    float widthMultiplier = 1.0f;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    LineAlignment alignment = LineAlignment::View;
    // How many times the texture repeats per unit of length (tiled) or along the whole line (stretched), and across.
    Vector2 textureScale{1.0f, 1.0f};
    // Shared with whoever made it, who may change its colour while the line shows it.
    std::shared_ptr<Material> sharedMaterial;

    int positionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin; surplus points are dropped.
    void SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
    // As many as both the line and the list hold.
    void SetPositions(const std::vector<Vector3>& positions);
    // Nothing outside the line.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    const std::vector<Vector3>& Positions() const { return _positions; }

    // The offset of a texture of the line's own material, by shader property id; zero when unset.
    void SetTextureOffset(int propertyId, const Vector2& offset) { _textureOffsets[propertyId] = offset; }
    Vector2 GetTextureOffset(int propertyId) const;

    static void Reflect(TypeBuilder<LineRenderer>& t);

private:
    std::vector<Vector3> _positions;
    std::map<int, Vector2> _textureOffsets;
};

}  // namespace engine
