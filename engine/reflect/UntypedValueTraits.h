// Value traits of untyped members (nlohmann::json): read back as the generic value, integers as int64 where they fit.
#pragma once

#include <utility>

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

namespace detail {
// Whole numbers that fit int64 become signed, as a reader of the stored form expects of an untyped value.
void NormaliseUntyped(nlohmann::json& value);
}  // namespace detail

template <>
struct ValueTraits<nlohmann::json> : ValueTraitsBase<nlohmann::json> {
    static constexpr ValueKind kind = ValueKind::Untyped;
    static nlohmann::json Default() { return nullptr; }
    static bool IsDefault(const nlohmann::json& value) { return value.is_null(); }
    static void Write(const nlohmann::json& value, WriteContext& ctx) { ctx.out().Value(value); }
    static void Read(nlohmann::json& value, const nlohmann::json& in, ReadContext& ctx) {
        // Saved objects keep whole documents of their own: taking them from a parse that is thrown away next spares
        // copying every node.
        if (ctx.consumesDocument()) {
            value = std::move(const_cast<nlohmann::json&>(in));
        } else {
            value = in;
        }
        detail::NormaliseUntyped(value);
    }
};

}  // namespace engine
