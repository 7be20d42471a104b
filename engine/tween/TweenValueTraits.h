// How each tweenable value type is interpolated, offset (relative and incremental tweens) and unpacked.
#pragma once

#include <type_traits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Math.h"
#include "engine/tween/TweenValue.h"

namespace engine::detail {

// Left undefined, so Tweener fails to compile for a type without a specialisation. Tweener calls
// Unpack for a given start, Add for relative offsets, Change for the distance from start to end,
// Step to shift both ends in incremental loops, and Lerp for the value it writes.
template <class T>
struct TweenValueTraits;

// Lists the same types as the specialisations below; a new type needs an entry in both places.
template <class T>
inline constexpr bool IsTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
    std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

// Vectors share the arithmetic; a scalar start value is spread over every component (a uniform scale "from 0").
template <class V, TweenValueKind Kind>
struct VectorTweenTraits {
    // `t` is not clamped, so an ease that goes past 1 overshoots: 0 to 10 at 1.1 gives 11 in each
    // component.
    static V Lerp(const V& a, const V& b, float t) { return a + (b - a) * t; }
    static V Add(const V& a, const V& b) { return a + b; }
    static V Change(const V& from, const V& to) { return to - from; }
    // With a start of 0, an end of 5 and so a change of 5, loop 2 runs from 10 to 15.
    static V Step(const V& v, const V& change, int loops) { return v + change * static_cast<float>(loops); }
    static bool Unpack(const TweenValue& p, V& out) {
        if (p.kind == TweenValueKind::Scalar) {
            out = V(p.value.x);
            return true;
        }
        if (p.kind != Kind) return false;
        // Takes the leading components; those a smaller vector leaves out were packed as 0.
        out = V(p.value);
        return true;
    }
};

template <>
struct TweenValueTraits<float> {
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    static float Add(float a, float b) { return a + b; }
    static float Change(float from, float to) { return to - from; }
    static float Step(float v, float change, int loops) { return v + change * static_cast<float>(loops); }
    static bool Unpack(const TweenValue& p, float& out) {
        if (p.kind != TweenValueKind::Scalar) return false;
        out = p.value.x;
        return true;
    }
};

// Whole values (counters, visible characters) round half to even, like every float-to-int conversion here.
template <>
struct TweenValueTraits<int> {
    // From 0 to 5, halfway is 2.5 and gives 2; from 0 to 7 it is 3.5 and gives 4.
    static int Lerp(int a, int b, float t) {
        return math::RoundToInt(static_cast<float>(a) + static_cast<float>(b - a) * t);
    }
    static int Add(int a, int b) { return a + b; }
    static int Change(int from, int to) { return to - from; }
    static int Step(int v, int change, int loops) { return v + change * loops; }
    static bool Unpack(const TweenValue& p, int& out) {
        if (p.kind != TweenValueKind::Scalar) return false;
        out = math::RoundToInt(p.value.x);
        return true;
    }
};

template <>
struct TweenValueTraits<Vector2> : VectorTweenTraits<Vector2, TweenValueKind::Vector2> {};
template <>
struct TweenValueTraits<Vector3> : VectorTweenTraits<Vector3, TweenValueKind::Vector3> {};
template <>
struct TweenValueTraits<Vector4> : VectorTweenTraits<Vector4, TweenValueKind::Vector4> {};

// Rotations take the shortest way (slerp flips to the near hemisphere); offsets compose in the start's frame.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        return glm::normalize(glm::slerp(a, b, t));
    }
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return glm::normalize(a * b); }
    // The inverse stands on the left because Add applies an offset on the right: from *
    // Change(from, to) gives `to` again.
    static Quaternion Change(const Quaternion& from, const Quaternion& to) { return glm::inverse(from) * to; }
    // Multiplies the angle about the change's own axis: a change of 30 degrees at loop 3 turns `v`
    // by 90.
    static Quaternion Step(const Quaternion& v, const Quaternion& change, int loops) {
        const float angle = glm::angle(change);
        // A zero turn has no meaningful axis, so `v` is returned as it is.
        if (angle == 0.0f || loops == 0) return v;
        return glm::normalize(v * glm::angleAxis(angle * static_cast<float>(loops), glm::axis(change)));
    }
    static bool Unpack(const TweenValue& p, Quaternion& out) {
        if (p.kind != TweenValueKind::Quaternion) return false;
        // The constructor takes w first, while the packed form keeps it last.
        out = Quaternion(p.value.w, p.value.x, p.value.y, p.value.z);
        return true;
    }
};

template <>
struct TweenValueTraits<Color> {
    static Color Lerp(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Channels are summed without clamping, so 0.8 plus 0.5 gives 1.3.
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Change(const Color& from, const Color& to) {
        return {to.r - from.r, to.g - from.g, to.b - from.b, to.a - from.a};
    }
    static Color Step(const Color& v, const Color& change, int loops) {
        const float n = static_cast<float>(loops);
        return {v.r + change.r * n, v.g + change.g * n, v.b + change.b * n, v.a + change.a * n};
    }
    static bool Unpack(const TweenValue& p, Color& out) {
        // Unlike vectors, a colour does not accept a scalar, nor a Vector4 despite its four
        // components.
        if (p.kind != TweenValueKind::Color) return false;
        out = {p.value.x, p.value.y, p.value.z, p.value.w};
        return true;
    }
};

}  // namespace engine::detail
