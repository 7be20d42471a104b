/*
 * Supplies the arithmetic of a camera blend: BlendWeight turns elapsed share into a weight, and
 * Lerp mixes two poses by such a weight.
 */
#include "engine/camera/CameraTypes.h"

#include <algorithm>

#include "engine/reflect/EnumRegistrar.h"

namespace engine {

CameraPose CameraPose::Lerp(const CameraPose& from, const CameraPose& to, float t) {
    CameraPose out;
    out.position = from.position + (to.position - from.position) * t;
    // Renormalised so rounding cannot leave a rotation that is off unit length.
    out.rotation = glm::normalize(glm::slerp(from.rotation, to.rotation, t));
    out.fieldOfView = from.fieldOfView + (to.fieldOfView - from.fieldOfView) * t;
    return out;
}

float BlendWeight(CameraBlendStyle style, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case CameraBlendStyle::Cut:
            // A cut has full weight even at t = 0.
            return 1.0f;
        case CameraBlendStyle::Linear:
            return t;
        case CameraBlendStyle::EaseInOut:
            break;
    }
    // Smoothstep: 0.25 gives 0.0625 * 2.5 = 0.156, 0.5 gives 0.5, and the slope is zero at both
    // ends.
    return t * t * (3.0f - 2.0f * t);
}

namespace {
const EnumRegistrar<CameraBlendStyle> blendStyle("CameraBlendStyle", {{"Cut", CameraBlendStyle::Cut},
                                                                      {"EaseInOut", CameraBlendStyle::EaseInOut},
                                                                      {"Linear", CameraBlendStyle::Linear}});
}  // namespace

}  // namespace engine
