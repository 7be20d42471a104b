// The base of a scene's camera manager: the world and interface cameras, and world → interface positions.
#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"

namespace vexa {

class BaseCameraManager : public engine::Component {
public:
    void Awake() override;

    engine::Camera* Main() const { return _mainCam.Get(); }
    engine::Camera* UI() const { return _uiCam.Get(); }

    // Through the world camera's viewport point; with `clampToViewport` the point is kept on screen at depth 0.
    engine::Vector3 WorldPosToUIPos(const engine::Vector3& worldPos, bool clampToViewport) const;

    static void Reflect(engine::TypeBuilder<BaseCameraManager>& t);

protected:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Camera> _uiCam;
    engine::LayerMask _cameraEventMask{-1};
};

}  // namespace vexa
