/*
 * Drives the Camera on the same object from the virtual camera that CameraRig ranks highest. Each
 * UpdateRig compares that camera with the one shown before, cuts or starts a blend when they
 * differ, and otherwise advances a running blend. It then writes the resulting pose and field of
 * view to the Camera. The brain is registered with CameraRig between OnEnable and OnDisable.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// Beyond these a perspective projection degenerates; offsets the game adds can push a lens past them.
constexpr float kMinFieldOfView = 1.0f;
constexpr float kMaxFieldOfView = 179.0f;

bool Enabled(const VirtualCamera* camera) {
    return camera != nullptr && camera->isActiveAndEnabled();
}

}  // namespace

bool CameraBrain::IsLive(const VirtualCamera* camera) const {
    if (!Enabled(camera)) return false;
    // During a blend both the incoming and the outgoing camera count as live.
    return camera == active_.Get() || (blending_ && camera == blendFrom_.Get());
}

void CameraBrain::UpdateRig(float deltaTime) {
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        Log::WarningOnce("CameraBrain.NoCamera",
                         "The camera brain on '" + sceneObject().name() +
                             "' has no Camera beside it to drive; add a Camera to that object.",
                         this);
        return;
    }
    VirtualCamera* best = CameraRig::Highest();
    VirtualCamera* previous = active_.Get();
    if (best == nullptr) {
        // Nothing to show: the camera stays where it was, and the next camera to come cuts in.
        active_.Reset();
        hadActive_ = false;
        blending_ = false;
        blendFrom_.Reset();
        return;
    }
    const bool changed = best != previous;
    if (changed) {
        // hadActive_ is kept apart from active_ because the previous camera may be gone and read
        // as null; the change then still blends, from the pose on screen.
        if (hadActive_ && blendStyle != CameraBlendStyle::Cut && blendTime > 0.0f) {
            StartBlend(previous, *camera);
        } else {
            blending_ = false;
            blendFrom_.Reset();
        }
        active_ = Ref<VirtualCamera>(best);
        hadActive_ = true;
    } else if (blending_) {
        // The update that starts a blend adds no time. With a blendTime of 2 and steps of 0.5, the
        // fourth update after it ends the blend.
        if (deltaTime > 0.0f) blendElapsed_ += deltaTime;
        if (blendElapsed_ >= blendDuration_) {
            blending_ = false;
            blendFrom_.Reset();
        }
    }

    CameraPose shown = best->pose();
    if (blending_)
        shown = CameraPose::Lerp(FromPose(), shown, BlendWeight(blendStyleNow_, blendElapsed_ / blendDuration_));
    camera->transform().SetPositionAndRotation(shown.position, shown.rotation);
    // A field of view that is not finite leaves the Camera's last one in place, as clamp would let
    // NaN through.
    if (std::isfinite(shown.fieldOfView))
        camera->fieldOfView = std::clamp(shown.fieldOfView, kMinFieldOfView, kMaxFieldOfView);

    // Raised last, so listeners find the Camera already placed and active_ updated; previous may
    // be null.
    if (changed) best->becameLive.Raise(best, previous);
}

CameraPose CameraBrain::FromPose() {
    // Follows the outgoing camera while it is enabled and remembers its pose, so if it is disabled
    // mid-blend the blend goes on from the last pose seen.
    if (VirtualCamera* from = blendFrom_.Get(); Enabled(from)) blendFromPose_ = from->pose();
    return blendFromPose_;
}

void CameraBrain::StartBlend(VirtualCamera* previous, const Camera& camera) {
    // A blend interrupted by another change, or one away from a camera that is gone, starts from what is on screen.
    if (!blending_ && Enabled(previous)) {
        blendFrom_ = Ref<VirtualCamera>(previous);
        blendFromPose_ = previous->pose();
    } else {
        blendFrom_.Reset();
        blendFromPose_ = {camera.transform().position(), camera.transform().rotation(), camera.fieldOfView};
    }
    blending_ = true;
    blendElapsed_ = 0.0f;
    // Time and style are copied, so changing the settings mid-blend affects only the next one.
    blendDuration_ = blendTime;
    blendStyleNow_ = blendStyle;
}

void CameraBrain::OnEnable() {
    CameraRig::Add(*this);
}

void CameraBrain::OnDisable() {
    CameraRig::Remove(*this);
}

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) {
    t.Field("blendStyle", &CameraBrain::blendStyle)
        .Field("blendTime", &CameraBrain::blendTime)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

namespace {
const TypeRegistrar<CameraBrain> registrar("CameraBrain");
}

}  // namespace engine
