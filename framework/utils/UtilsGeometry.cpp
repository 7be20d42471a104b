#include "engine/app/Screen.h"
#include "engine/camera/Camera.h"
#include "framework/utils/Utils.h"

namespace vexa {

engine::Vector3 Utils::GetCubicCoordinates(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                           const engine::Vector3& p2, const engine::Vector3& p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

engine::Vector3 Utils::GetQuadraticCoordinates(float t, const engine::Vector3& start, const engine::Vector3& middle,
                                               const engine::Vector3& end) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * t * u * middle + t * t * end;
}

bool Utils::IsPointVisibleByCamera(const engine::Vector3& point, const engine::Camera& camera, float margin) {
    const engine::Vector3 v = camera.WorldToViewportPoint(point);
    return v.z > 0.0f && v.x >= -margin && v.x <= 1.0f + margin && v.y >= -margin && v.y <= 1.0f + margin;
}

bool Utils::VisibleByCamera(std::span<const engine::Vector3> corners, const engine::Camera& camera) {
    // The screen size is read on every call so that a resized window is seen.
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    for (const engine::Vector3& corner : corners) {
        const engine::Vector3 s = camera.WorldToScreenPoint(corner);
        if (screen.Contains({s.x, s.y})) return true;
    }
    return false;
}

}  // namespace vexa
