// `LineRenderer`: a headless polyline through a list of world points (nothing is drawn; the points are kept for the
// game and its tests to read), as the line laser shows its beam.
#pragma once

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
    engine::Vector3 GetPosition(int index) const;
    const std::vector<engine::Vector3>& Positions() const { return _positions; }

    static void Reflect(engine::TypeBuilder<LineRenderer>& t);

private:
    std::vector<engine::Vector3> _positions;
};

}  // namespace vexa
