/*
 * Places a virtual camera from its targets and reports the result as a pose. Enabling the
 * component enters it in CameraRig, whose frame step calls UpdatePose; pose() then reads back the
 * transform and the field of view. The transform is the only store of the placement, so whatever
 * is not updated stays as it was.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraFraming.h"
#include "engine/camera/CameraRig.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {
namespace {

// The rotation whose forward (+z) points along `direction`; false when there is no direction to point along.
bool LookRotation(const Vector3& direction, Quaternion& out) {
    const float length = glm::length(direction);
    // Written as a negated test so that a NaN length is refused along with a near-zero one.
    if (!(length > 1e-6f)) return false;
    const Vector3 forward = direction / length;
    // Looking straight up or down has no roll to take from the world's up; the world's forward serves instead.
    const Vector3 up = std::fabs(glm::dot(forward, Vector3(0, 1, 0))) > 0.9999f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    out = glm::quatLookAtLH(forward, up);
    return true;
}

}  // namespace

CameraFraming* VirtualCamera::framing() const {
    CameraFraming* f = GetComponent<CameraFraming>();
    return f != nullptr && f->enabled() ? f : nullptr;
}

void VirtualCamera::UpdatePose() {
    Transform& self = transform();
    Transform* followed = follow.Get();
    // An enabled framing component takes over entirely: lookAt is not used, and without a follow
    // target nothing moves. With the tracked point at the origin, forward +z and distance 10, the
    // camera lands at (0, 0, -10).
    if (const CameraFraming* f = framing()) {
        if (followed != nullptr)
            self.SetPosition(followed->position() + f->trackedObjectOffset - self.forward() * f->cameraDistance);
        return;
    }
    // The move comes before the turn, because the look direction is measured from the new
    // position.
    if (followed != nullptr) self.SetPosition(followed->position() + followOffset);
    if (Transform* looked = lookAt.Get()) {
        Quaternion rotation;
        if (LookRotation(looked->position() - self.position(), rotation)) self.SetRotation(rotation);
    }
}

CameraPose VirtualCamera::pose() const {
    return {transform().position(), transform().rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    CameraRig::Add(*this);
}

void VirtualCamera::OnDisable() {
    CameraRig::Remove(*this);
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("followOffset", &VirtualCamera::followOffset);
}

namespace {
const TypeRegistrar<VirtualCamera> registrar("VirtualCamera");
}

}  // namespace engine
