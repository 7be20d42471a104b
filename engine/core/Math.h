// Value types of the engine (glm underneath) and the few helpers whose meaning differs from glm's.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    bool Contains(const Vector3& point) const;
    bool operator==(const Bounds&) const = default;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

// A set of layers (bit n for layer n).
struct LayerMask {
    int value = 0;
    bool Contains(int layer) const { return ((value >> (layer & 31)) & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

namespace math {

inline constexpr float Epsilon = std::numeric_limits<float>::epsilon();

// Float equality within 1e-6 of the larger magnitude, or 8 machine epsilons near zero.
inline bool Approx(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Round half to even, saturating to the int range (NaN gives 0).
int RoundToInt(float value);
std::int64_t RoundToInt64(double value);

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quaternion Euler(const Vector3& degrees);
// Euler angles in degrees, each within 0..360.
Vector3 EulerAngles(const Quaternion& q);

Vector3 Normalized(const Vector3& v);  // zero below a length of 1e-5

// Degrees from `from` to `to`, signed by the turn about `axis`; 0 when either is near zero length.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

}  // namespace math
}  // namespace engine
