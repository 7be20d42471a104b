/*
 * Gives bounds-checked access to the line's points and offsets, and registers the type with its
 * reflected fields.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace engine {

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // The line keeps its length, so SetPositionCount comes first: five positions given to a line
    // of three fill three points, and two would leave the third unchanged.
    std::copy_n(positions.begin(), std::min(positions.size(), _positions.size()), _positions.begin());
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < positionCount()) _positions[static_cast<std::size_t>(index)] = position;
}

Vector2 LineRenderer::GetTextureOffset(int propertyId) const {
    auto it = _textureOffsets.find(propertyId);
    return it != _textureOffsets.end() ? it->second : Vector2(0.0f);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3(0.0f);
    return _positions[static_cast<std::size_t>(index)];
}

// Fields not named here, such as castShadows and textureScale, are unknown to the reflection.
void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>()
        .Field("_positions", &LineRenderer::_positions)
        .Field("loop", &LineRenderer::loop)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier);
}

namespace {
const TypeRegistrar<LineRenderer> registrar("LineRenderer");
}

}  // namespace engine
