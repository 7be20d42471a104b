// What a screen point hit on the interface: the graphic, its object and canvas, and where.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    Vector2 screenPosition{0.0f};
    Vector3 worldPosition{0.0f};
    // Along the ray from the camera (0 for overlays).
    float distance = 0.0f;
    int sortingOrder = 0;
    // Draw order within its canvas: higher is on top.
    int depth = 0;

    bool isValid() const { return !gameObject.IsNull(); }
};

}  // namespace engine
