// A camera: projection math between world, viewport (0..1 across the screen, z = depth) and screen pixels.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class TypeBuilder;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;      // half the view height in world units
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the screen it draws to, in viewport units
    LayerMask cullingMask{-1};
    LayerMask eventMask{-1};
    float depth = 0.0f;

    float aspect() const;
    float pixelWidth() const;
    float pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;

    // The enabled camera tagged "MainCamera" in the loaded scenes, or null.
    static Camera* main();

    static void Reflect(TypeBuilder<Camera>& t);
};

}  // namespace engine
