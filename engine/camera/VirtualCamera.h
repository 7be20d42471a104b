// A camera shot the brain can pick: a priority, what it follows and looks at, and its lens; the live one with the
// highest priority drives the main camera.
#pragma once

#include "engine/camera/CameraTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class CameraFraming;
class Transform;

class VirtualCamera : public Component {
public:
    int priority = 10;
    // Without a framing component the camera sits at the follow target plus `followOffset` (world axes) and turns
    // to the look-at target; a missing or destroyed target leaves that part of its pose where it is.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 60.0f;  // vertical, degrees
    Vector3 followOffset{0.0f};

    // Raised by a brain when this camera becomes its live one: (this camera, the one live before or null).
    Event<VirtualCamera*, VirtualCamera*> becameLive;

    // The enabled framing component on this object, which then places the camera instead of `followOffset`.
    CameraFraming* framing() const;

    // Moves this camera's transform to where its targets put it; the brain runs it once a frame.
    void UpdatePose();
    CameraPose pose() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<VirtualCamera>& t);
};

}  // namespace engine
