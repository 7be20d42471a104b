// Sits on a camera and makes it show the live virtual camera: the enabled one with the highest priority, blended
// to over a set time when the live one changes.
#pragma once

#include "engine/camera/CameraTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Camera;
class VirtualCamera;

class CameraBrain : public Component {
public:
    CameraBlendStyle blendStyle = CameraBlendStyle::EaseInOut;
    float blendTime = 2.0f;  // seconds; 0 or less cuts
    // Blends run on unscaled time by default, so a camera still arrives while the game is frozen at time scale 0.
    bool ignoreTimeScale = true;

    // The live virtual camera (the one blended to while blending), or null.
    VirtualCamera* activeCamera() const { return active_.Get(); }
    bool IsBlending() const { return blending_; }
    // The active camera, and while a blend runs the enabled camera it blends from.
    bool IsLive(const VirtualCamera* camera) const;

    // One frame of the rig (CameraRig::Update calls it after the virtual cameras moved).
    void UpdateRig(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<CameraBrain>& t);

private:
    // The camera blended from when it is still enabled, else the pose the brain showed when the blend began.
    CameraPose FromPose();
    void StartBlend(VirtualCamera* previous, const Camera& camera);

    Ref<VirtualCamera> active_;
    bool hadActive_ = false;  // a camera was live last frame: a change blends, a first camera cuts
    bool blending_ = false;
    Ref<VirtualCamera> blendFrom_;
    CameraPose blendFromPose_;
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    CameraBlendStyle blendStyleNow_ = CameraBlendStyle::EaseInOut;
};

}  // namespace engine
