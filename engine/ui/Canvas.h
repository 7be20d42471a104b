// The root of an interface tree: shown over the screen, in front of a camera or in the world; its sort order
// among canvases and its scale factor from canvas units to pixels.
#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// A nested canvas draws with its parent's unless it overrides the sorting.
class Canvas : public Component {
public:
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with this set sorts on its own order instead of drawing with its parent.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera_ = Ref<Camera>(camera); }
    // How far in front of its camera a camera canvas stands, in world units.
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }
    // Pixels per canvas unit; a CanvasScaler on a root canvas sets it at each canvas update. Above zero.
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool isRootCanvas() const;
    // The outermost enabled canvas at or above this one.
    Canvas* rootCanvas() const;
    // The camera screen points go through for this canvas: null for overlays and camera canvases without a
    // camera; a world canvas without one uses the main camera.
    Camera* eventCamera() const;
    // The pixel size of what the canvas covers (the screen, or its camera's part of it).
    Vector2 pixelSize() const;
    RectTransform* rectTransform() const;

    // The nearest enabled canvas at or above a node, and the camera its screen points go through.
    static Canvas* Of(const Transform& node);
    static Camera* EventCameraOf(const Transform& node);

    // Sizes and places root canvases for the current screen, then runs the queued layouts.
    static void ForceUpdateCanvases();
    // Enabled canvases active in the hierarchy, in the order they were enabled.
    static std::vector<Canvas*> ActiveCanvases();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Canvas>& t);
    static void ResetForTests();

private:
    // The frame's form of !isRootCanvas() for an active canvas: registry lookups, no component search.
    bool HasActiveCanvasAbove() const;
    void UpdateRootRect();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
