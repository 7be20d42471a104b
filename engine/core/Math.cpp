/*
 * Implements box growth, saturating rounding, and conversion between Euler angles and quaternions,
 * with guards for rounding error and near-zero lengths. Euler and EulerAngles are a pair: a change
 * of axis order or sign in one must be matched in the other.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

#include "engine/core/Saturating.h"

namespace engine {

// Center 0 and extents 1 grown by (3, 0, 0) give center (1, 0, 0) and extents (2, 1, 1). A default
// Bounds is the single point at the origin, which therefore stays inside as the box grows.
void Bounds::Encapsulate(const Vector3& point) {
    Vector3 lo = glm::min(min(), point);
    Vector3 hi = glm::max(max(), point);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

namespace math {

// The default rounding mode is half to even.
int RoundToInt(float value) {
    return Saturating::Narrow<int>(std::nearbyint(static_cast<double>(value)));
}

std::int64_t RoundToInt64(double value) {
    return Saturating::Narrow<std::int64_t>(std::nearbyint(value));
}

Quaternion Euler(const Vector3& degrees) {
    Vector3 r = glm::radians(degrees);
    Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // Quaternion products apply from right to left.
    return qy * qx * qz;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): rotation matrix of y * x * z.
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same line, so z is set to 0 and y
        // carries both: (90, 30, 10) comes back as (90, 20, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        if (w < 0) w += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360 in float; this makes it 0.
        if (w >= 360.0f) w -= 360.0f;
        return w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : Vector3(0.0f);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0.0f;
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    const float unsignedAngle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    // From +x to +y is 90 about +z and -90 about -z. Exactly opposite vectors have a zero cross
    // product and give 180.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -unsignedAngle : unsignedAngle;
}

}  // namespace math
}  // namespace engine
