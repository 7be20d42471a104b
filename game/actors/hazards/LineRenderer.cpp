/*
 * Keeps a polyline's points and its texture offsets as plain data, where reads and writes outside
 * the stored range are ignored or answered with zero.
 */
#include "game/actors/hazards/LineRenderer.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace vexa {

void LineRenderer::SetPositions(const std::vector<engine::Vector3>& positions) {
    // Never resizes the line: a list of 5 on a line of 3 fills 3 points, and a list of 2 leaves
    // the third unchanged.
    std::copy_n(positions.begin(), std::min(positions.size(), _positions.size()), _positions.begin());
}

void LineRenderer::SetPosition(int index, const engine::Vector3& position) {
    if (index >= 0 && index < positionCount()) _positions[static_cast<std::size_t>(index)] = position;
}

engine::Vector2 LineRenderer::GetTextureOffset(int propertyId) const {
    // Uses find, since operator[] would insert an entry for each id asked about.
    auto it = _textureOffsets.find(propertyId);
    return it != _textureOffsets.end() ? it->second : engine::Vector2(0.0f);
}

engine::Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return engine::Vector3(0.0f);
    return _positions[static_cast<std::size_t>(index)];
}

void LineRenderer::Reflect(engine::TypeBuilder<LineRenderer>& t) {
    t.Base<engine::Renderer>().Field("_positions", &LineRenderer::_positions);
}

namespace {
const engine::TypeRegistrar<LineRenderer> registrar("LineRenderer");
}

}  // namespace vexa
