// The enabled virtual cameras and brains, and the frame step that moves the cameras and lets each brain pick its
// live one.
#pragma once

#include <cstdint>

namespace engine {

class VirtualCamera;
class CameraBrain;

class CameraRig {
public:
    // Virtual cameras join when enabled and leave when disabled; joining again counts as newer.
    static void Add(VirtualCamera& camera);
    static void Remove(VirtualCamera& camera);
    static void Add(CameraBrain& brain);
    static void Remove(CameraBrain& brain);

    // The enabled camera with the highest priority; of equal ones the one enabled last. Null when none is enabled.
    static VirtualCamera* Highest();

    // The frame step: every enabled camera follows its targets, then every brain updates its camera.
    static void Update();

    static void ResetForTests();
};

}  // namespace engine
