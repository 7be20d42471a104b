// Value traits of the engine's math values: vectors, quaternions, colours, rects, bounds and layer masks. They are
// atomic values: every component is written ({"x":1.0,"y":0.0}), in name order in the stored form; the whole value is
// left out of the stored form only when it is all zeros.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "engine/reflect/ScalarValueTraits.h"

namespace engine {
namespace detail {

// Both spellings must name the same member: reading looks up `name`, while writing emits
// `quotedKey` as it stands.
struct ComponentName {
    const char* name;
    std::string_view quotedKey;  // "\"x\":"
};

// `sorted` lists the component indices in name order, the stored form's order.
template <class E, std::size_t N>
void WriteComponents(const std::array<E, N>& values, const std::array<ComponentName, N>& names,
                     const std::array<std::size_t, N>& sorted, WriteContext& ctx) {
    ctx.out().BeginObject();
    for (std::size_t k = 0; k < N; ++k) {
        // `k` is the place in the output and `i` the component put there. For a Rect, sorted {3,
        // 2, 0, 1} gives height, width, x, y in the stored form; otherwise the order is x, y,
        // width, height.
        const std::size_t i = ctx.stored() ? sorted[k] : k;
        ctx.out().QuotedKey(names[i].quotedKey);
        ValueTraits<E>::Write(values[i], ctx);
    }
    ctx.out().EndObject();
}

// `values` must come in holding the current components, since a null member, or an absent one
// unless the option is TypeDefault, leaves its slot alone. From (1, 2, 3), the text {"y": 5} gives
// (0, 5, 0) under TypeDefault and (1, 5, 3) otherwise. Text that is not an object fails and
// changes nothing.
template <class E, std::size_t N>
void ReadComponents(std::array<E, N>& values, const std::array<ComponentName, N>& names, const nlohmann::json& in,
                    ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Fail("expected an object");
        return;
    }
    for (std::size_t i = 0; i < N; ++i) {
        auto it = in.find(names[i].name);
        if (it == in.end()) {
            if (ctx.options().absent == AbsentMembers::TypeDefault) values[i] = E{};
        } else if (!it->is_null()) {
            // Must live across the Read below, so that a failure there is placed at this component
            // and not at the whole value.
            auto scope = ctx.Member(names[i].name);
            ValueTraits<E>::Read(values[i], *it, ctx);
        }
    }
}

// Vectors take the first N entries by index, so x, y, z, w must stay in this order; four is also
// the largest N the table can serve.
inline constexpr std::array<ComponentName, 4> kVectorNames{
    {{"x", "\"x\":"}, {"y", "\"y\":"}, {"z", "\"z\":"}, {"w", "\"w\":"}}};

}  // namespace detail

template <glm::length_t N, class E, glm::qualifier Q>
requires(std::same_as<E, float> || std::same_as<E, int>) struct ValueTraits<glm::vec<N, E, Q>>
    : ValueTraitsBase<glm::vec<N, E, Q>> {
    using Vec = glm::vec<N, E, Q>;
    static constexpr ValueKind kind = ValueKind::Vector;
    static constexpr std::size_t kCount = static_cast<std::size_t>(N);

    // Spelled out because glm's own default constructor may leave the components unset.
    static Vec Default() { return Vec(E{0}); }
    // Compares exactly: -0.0 equals 0.0 and counts as default, while 0.0001 does not.
    static bool IsDefault(const Vec& v) { return v == Default(); }
    static void Write(const Vec& v, WriteContext& ctx) {
        std::array<E, kCount> values{};
        for (std::size_t i = 0; i < kCount; ++i)
            values[i] = v[static_cast<glm::length_t>(i)];
        detail::WriteComponents(values, Names(), Sorted(), ctx);
    }
    // The current components are copied in first, so those that ReadComponents leaves alone go
    // back as they were.
    static void Read(Vec& v, const nlohmann::json& in, ReadContext& ctx) {
        std::array<E, kCount> values{};
        for (std::size_t i = 0; i < kCount; ++i)
            values[i] = v[static_cast<glm::length_t>(i)];
        detail::ReadComponents(values, Names(), in, ctx);
        for (std::size_t i = 0; i < kCount; ++i)
            v[static_cast<glm::length_t>(i)] = values[i];
    }

private:
    static const std::array<detail::ComponentName, kCount>& Names() {
        static const auto names = [] {
            std::array<detail::ComponentName, kCount> n{};
            for (std::size_t i = 0; i < kCount; ++i)
                n[i] = detail::kVectorNames[i];
            return n;
        }();
        return names;
    }
    // "w" sorts before "x".
    static const std::array<std::size_t, kCount>& Sorted() {
        static const auto sorted = [] {
            std::array<std::size_t, kCount> s{};
            // With four components, k = 0, 1, 2, 3 gives 3, 0, 1, 2, which is w, x, y, z. Shorter
            // vectors have no w, so their index order is already name order.
            for (std::size_t k = 0; k < kCount; ++k)
                s[k] = kCount == 4 ? (k + 3) % 4 : k;
            return s;
        }();
        return sorted;
    }
};

template <>
struct ValueTraits<Quaternion> : ValueTraitsBase<Quaternion> {
    static constexpr ValueKind kind = ValueKind::Vector;
    // The type default is all zeros, like the other math values, not the identity rotation.
    static Quaternion Default() { return Quaternion(0.0f, 0.0f, 0.0f, 0.0f); }
    // The identity rotation has w = 1, so it does not count as default.
    static bool IsDefault(const Quaternion& q) { return q == Default(); }
    static void Write(const Quaternion& q, WriteContext& ctx) {
        detail::WriteComponents(std::array<float, 4>{q.x, q.y, q.z, q.w}, detail::kVectorNames, {3, 0, 1, 2}, ctx);
    }
    static void Read(Quaternion& q, const nlohmann::json& in, ReadContext& ctx) {
        std::array<float, 4> values{q.x, q.y, q.z, q.w};
        detail::ReadComponents(values, detail::kVectorNames, in, ctx);
        // The constructor takes w first, while `values` follows kVectorNames with w last: {"x": 0,
        // "y": 0, "z": 0, "w": 1} must become Quaternion(1, 0, 0, 0).
        q = Quaternion(values[3], values[0], values[1], values[2]);
    }
};

template <>
struct ValueTraits<Color> : ValueTraitsBase<Color> {
    static constexpr ValueKind kind = ValueKind::Color;
    static void Write(const Color& c, WriteContext& ctx) {
        // The index list spells a, b, g, r, the name order. It depends on the order of the array
        // and of `Names()`, so the three must change together.
        detail::WriteComponents(std::array<float, 4>{c.r, c.g, c.b, c.a}, Names(), {3, 2, 1, 0}, ctx);
    }
    static void Read(Color& c, const nlohmann::json& in, ReadContext& ctx) {
        std::array<float, 4> values{c.r, c.g, c.b, c.a};
        detail::ReadComponents(values, Names(), in, ctx);
        c = Color{values[0], values[1], values[2], values[3]};
    }

private:
    static constexpr std::array<detail::ComponentName, 4> Names() {
        return {{{"r", "\"r\":"}, {"g", "\"g\":"}, {"b", "\"b\":"}, {"a", "\"a\":"}}};
    }
};

template <>
struct ValueTraits<Rect> : ValueTraitsBase<Rect> {
    static constexpr ValueKind kind = ValueKind::Vector;
    static void Write(const Rect& r, WriteContext& ctx) {
        detail::WriteComponents(std::array<float, 4>{r.x, r.y, r.width, r.height}, Names(), {3, 2, 0, 1}, ctx);
    }
    static void Read(Rect& r, const nlohmann::json& in, ReadContext& ctx) {
        std::array<float, 4> values{r.x, r.y, r.width, r.height};
        detail::ReadComponents(values, Names(), in, ctx);
        r = Rect{values[0], values[1], values[2], values[3]};
    }

private:
    static constexpr std::array<detail::ComponentName, 4> Names() {
        return {{{"x", "\"x\":"}, {"y", "\"y\":"}, {"width", "\"width\":"}, {"height", "\"height\":"}}};
    }
};

// Nests two vectors, each read in its own member scope, so a bad number is placed under, say,
// extents and then y. "center" sorts before "extents", so one fixed order serves the stored form
// and the other.
template <>
struct ValueTraits<Bounds> : ValueTraitsBase<Bounds> {
    static constexpr ValueKind kind = ValueKind::Bounds;
    static void Write(const Bounds& b, WriteContext& ctx) {
        ctx.out().BeginObject();
        ctx.out().QuotedKey("\"center\":");
        ValueTraits<Vector3>::Write(b.center, ctx);
        ctx.out().QuotedKey("\"extents\":");
        ValueTraits<Vector3>::Write(b.extents, ctx);
        ctx.out().EndObject();
    }
    static void Read(Bounds& b, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_object()) {
            ctx.Fail("expected an object");
            return;
        }
        ReadPart(b.center, "center", in, ctx);
        ReadPart(b.extents, "extents", in, ctx);
    }

private:
    // Follows the rules of ReadComponents one level up: null keeps the part, absence zeroes it
    // only under TypeDefault, and other values are read as a vector.
    static void ReadPart(Vector3& part, const char* name, const nlohmann::json& in, ReadContext& ctx) {
        auto it = in.find(name);
        if (it == in.end()) {
            if (ctx.options().absent == AbsentMembers::TypeDefault) part = Vector3(0.0f);
        } else if (!it->is_null()) {
            auto scope = ctx.Member(name);
            ValueTraits<Vector3>::Read(part, *it, ctx);
        }
    }
};

// Written as one bare integer, not an object, so there are no component names or order to keep.
template <>
struct ValueTraits<LayerMask> : ValueTraitsBase<LayerMask> {
    static constexpr ValueKind kind = ValueKind::LayerMask;
    static void Write(const LayerMask& m, WriteContext& ctx) { ctx.out().Int(m.value); }
    static void Read(LayerMask& m, const nlohmann::json& in, ReadContext& ctx) {
        detail::ReadInteger(in, m.value, ctx);
    }
};

}  // namespace engine
