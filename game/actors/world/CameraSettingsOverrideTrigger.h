// A trigger volume that asks for its camera offset while the player is inside it.
#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "game/actors/camera/IRequestCameraOffset.h"

namespace vexa {

class CameraSettingsOverrideTrigger : public engine::Component, public IRequestCameraOffset {
public:
    CameraSettingsOffset GetCameraSettings() const override { return _cameraOffsetOverride; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<CameraSettingsOverrideTrigger>& t);

private:
    CameraSettingsOffset _cameraOffsetOverride;
};

}  // namespace vexa
