// Owns the screen markers of the world objects that want the player's attention: one pooled marker per tracked
// object, on a canvas of its own drawn by the interface camera. Reached through The::PointersManager.
#pragma once

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "engine/ui/Canvas.h"
#include "framework/core/PoolSystem.h"
#include "game/core/ui/IOffscreenPointable.h"
#include "game/core/ui/UIOffscreenPointer.h"

namespace vexa {

class UIOffscreenPointersManager : public engine::Component {
public:
    // Called by the game manager once the level is ready: the world camera, and the camera the canvas renders with.
    void Init(engine::Camera* mainCam, engine::Camera* uiCam);

    // A marker for the object; nothing without a marker template or pool.
    void AddTrackPoint(IOffscreenPointable& pointable);
    // Returns the object's marker to the pool: the marker of this very object, else the first whose target is the
    // same transform. A marker whose target is gone is returned too.
    void RemoveTrackPoint(IOffscreenPointable* pointable);

    engine::Camera* MainCam() const { return _mainCam.Get(); }
    engine::Camera* UICam() const { return _uiCam.Get(); }
    engine::Canvas* MainCanvas() const { return _canvas.Get(); }
    // The live markers, in the order they were added.
    std::vector<UIOffscreenPointer*> Pointers() const;

    // Before the markers place themselves: a marker whose object is gone (destroyed or unloaded without a removal)
    // would point at nothing, so it goes back to the pool.
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<UIOffscreenPointersManager>& t);

private:
    void ReturnPointer(size_t index);
    UIOffscreenPointer* TemplatePointer() const;

    engine::Ref<engine::Template> _pointerTemplate;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<PoolSystem> _pool;
    std::vector<engine::Ref<UIOffscreenPointer>> _pointers;
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Camera> _uiCam;
};

}  // namespace vexa
