// A start value handed to a tween of any value type ("from" tweens), packed so one untyped handle can carry it.
#pragma once

#include "engine/core/Math.h"

namespace engine::detail {

enum class TweenValueKind { Scalar, Vector2, Vector3, Vector4, Quaternion, Color };

struct TweenValue {
    TweenValueKind kind = TweenValueKind::Scalar;
    Vector4 value{0.0f};  // quaternions as (x, y, z, w), colours as (r, g, b, a)

    static TweenValue Of(double v) { return {TweenValueKind::Scalar, Vector4(static_cast<float>(v), 0, 0, 0)}; }
    static TweenValue Of(const Vector2& v) { return {TweenValueKind::Vector2, Vector4(v, 0, 0)}; }
    static TweenValue Of(const Vector3& v) { return {TweenValueKind::Vector3, Vector4(v, 0)}; }
    static TweenValue Of(const Vector4& v) { return {TweenValueKind::Vector4, v}; }
    static TweenValue Of(const Quaternion& q) { return {TweenValueKind::Quaternion, Vector4(q.x, q.y, q.z, q.w)}; }
    static TweenValue Of(const Color& c) { return {TweenValueKind::Color, Vector4(c.r, c.g, c.b, c.a)}; }
};

}  // namespace engine::detail
