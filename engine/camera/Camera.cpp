/*
 * Converts points between world, viewport and screen space and finds the main camera. World points
 * pass through the view and projection matrices to reach the viewport, then through the camera's
 * rect to reach pixels; the way back undoes these steps in reverse. In all spaces but world, z
 * carries the distance in front of the camera, so a point can make the round trip.
 */
#include "engine/camera/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistrar.h"

namespace engine {

float Camera::pixelWidth() const {
    return static_cast<float>(Screen::width()) * rect.width;
}
float Camera::pixelHeight() const {
    return static_cast<float>(Screen::height()) * rect.height;
}
float Camera::aspect() const {
    // A view of no height, such as a zero-height screen, gives 1 instead of a division by zero.
    return pixelHeight() > 0.0f ? pixelWidth() / pixelHeight() : 1.0f;
}

// The camera looks along its +z; the view matrix flips z so the usual right-handed projection applies.
Matrix4x4 Camera::worldToCameraMatrix() const {
    Matrix4x4 flip = glm::scale(Matrix4x4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    // Built from position and rotation alone, so the object's scale does not distort the view.
    Matrix4x4 pose = glm::translate(Matrix4x4(1.0f), transform().position()) * glm::mat4_cast(transform().rotation());
    return flip * glm::inverse(pose);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Half extents: a size of 5 at aspect 2 shows 20 by 10 world units.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    Vector3 ndc = Vector3(clip) / w;
    // Depth is the distance in front of the camera, in world units.
    return Vector3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // Maps 0..1 to -1..1, so the viewport centre 0.5 becomes 0.
    const float x = viewport.x * 2.0f - 1.0f, y = viewport.y * 2.0f - 1.0f;
    Vector3 inView;
    if (orthographic) {
        inView = Vector3(x * orthographicSize * aspect(), y * orthographicSize, -viewport.z);
    } else {
        // Half the view height at that depth: 60 degrees at depth 10 gives about 5.77 units. At
        // depth 0 every viewport point lands on the camera's position.
        const float halfH = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
        inView = Vector3(x * halfH * aspect(), y * halfH, -viewport.z);
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(inView, 1.0f));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    // With rect.x and rect.width both 0.5 on a 1920 pixel wide screen, viewport x 0.5 lands at
    // pixel 1440.
    return Vector3((rect.x + v.x * rect.width) * static_cast<float>(Screen::width()),
                   (rect.y + v.y * rect.height) * static_cast<float>(Screen::height()), v.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // Undoes ViewportToScreenPoint: pixel 1440 of 1920 is 0.75, less 0.5, over 0.5, which is 0.5
    // again.
    return Vector3((s.x / w - rect.x) / rect.width, (s.y / h - rect.y) / rect.height, s.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    Camera* found = nullptr;
    ForEachLoadedRoot([&](SceneObject& root) {
        for (Camera* c : root.GetComponentsInChildren<Camera>()) {
            // The first match in a root ends the search there; with no match in any root the
            // result stays null.
            if (c->enabled() && c->sceneObject().CompareTag("MainCamera")) {
                found = c;
                return false;
            }
        }
        return true;
    });
    return found;
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("eventMask", &Camera::eventMask)
        .Field("depth", &Camera::depth);
}

namespace {
const TypeRegistrar<Camera> registrar("Camera");
}

}  // namespace engine
