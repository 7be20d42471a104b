// Frames a virtual camera's follow target: keeps the camera's own rotation and sits `cameraDistance` behind the
// target plus `trackedObjectOffset`, so code can shift what the shot centres on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class CameraFraming : public Component {
public:
    Vector3 trackedObjectOffset{0.0f};  // world axes, added to the follow target's position
    float cameraDistance = 10.0f;       // along the camera's forward, back from the tracked point

    static void Reflect(TypeBuilder<CameraFraming>& t);
};

}  // namespace engine
