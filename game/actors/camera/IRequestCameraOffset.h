// Something that asks the camera manager for a camera offset while it is active (trigger volumes, encounters).
#pragma once

#include "game/actors/camera/CameraSettingsOffset.h"

namespace vexa {

class IRequestCameraOffset {
public:
    virtual ~IRequestCameraOffset() = default;
    virtual CameraSettingsOffset GetCameraSettings() const = 0;
};

}  // namespace vexa
