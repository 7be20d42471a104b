// Hit tests screen points against the graphics of every active canvas, in draw order; canvas groups that do not
// block, inactive objects and rect masks let the pointer through.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Draw order: overlays above camera and world canvases, then sort order (nested canvases that override sorting
// on their own), then sibling order within a canvas.
class CanvasRaycaster {
public:
    // Every raycast target under the point, topmost first.
    static void RaycastAll(const Vector2& screen, std::vector<RaycastResult>& results);
    // The topmost one; invalid when the point is over no interface.
    static RaycastResult RaycastTop(const Vector2& screen);
};

}  // namespace engine
