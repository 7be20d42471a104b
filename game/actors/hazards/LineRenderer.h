// `LineRenderer`: a headless polyline through a list of world points (nothing is drawn; the points are kept for the
// game and its tests to read), as the line laser shows its beam and the quest path line its way.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace vexa {

class LineRenderer : public engine::Renderer {
public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    // New points start at the origin; surplus points are dropped.
    void SetPositionCount(int count) { _positions.resize(static_cast<std::size_t>(std::max(count, 0))); }
    // As many as both the line and the list hold.
    void SetPositions(const std::vector<engine::Vector3>& positions);
    // Nothing outside the line.
    void SetPosition(int index, const engine::Vector3& position);
    engine::Vector3 GetPosition(int index) const;
    const std::vector<engine::Vector3>& Positions() const { return _positions; }

    // The offset of a texture of the line's own material, by shader property id; zero when unset.
    void SetTextureOffset(int propertyId, const engine::Vector2& offset) { _textureOffsets[propertyId] = offset; }
    engine::Vector2 GetTextureOffset(int propertyId) const;

    static void Reflect(engine::TypeBuilder<LineRenderer>& t);

private:
    std::vector<engine::Vector3> _positions;
    std::map<int, engine::Vector2> _textureOffsets;
};

}  // namespace vexa
