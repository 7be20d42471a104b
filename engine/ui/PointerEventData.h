// One pointer's state as the event system tracks it, handed to the handlers: where it is, how far it moved, what
// it pressed, hovers and drags.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class SceneObject;

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position{0.0f};
    // Since the last event of this pointer, in pixels.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The object the pointer is over and the chain of objects that got an enter event.
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object that took the press (its down handler, or failing that its click handler); the raw hit.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    Ref<SceneObject> pointerDrag;

    bool pressed = false;
    bool dragging = false;
    // A release on the pressed object clicks it unless a drag took over.
    bool eligibleForClick = false;
    int clickCount = 0;
    double clickTime = 0.0;
    bool useDragThreshold = true;

    // A handler that uses the event tells the ones after it on the same object.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

}  // namespace engine
