// Field access through a data member pointer (public or private: the type's Reflect hands it over).
#pragma once

#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/ValueTraits.h"

namespace engine {

// T is the registered type; C the class that declares the member (T or one of its bases).
template <class T, class C, class V>
class MemberFieldAccess final : public FieldAccess {
public:
    explicit MemberFieldAccess(V C::*member) : member_(member) {}

    ValueKind kind() const override { return ValueTraits<V>::kind; }
    std::type_index valueType() const override { return typeid(V); }
    bool settable() const override { return true; }

    bool Write(const void* owner, std::string_view quotedKey, bool omitDefault, WriteContext& ctx) const override {
        const V& value = Get(owner);
        if (omitDefault && ValueTraits<V>::IsDefault(value)) return false;
        ctx.out().QuotedKey(quotedKey);
        ValueTraits<V>::Write(value, ctx);
        return true;
    }
    void Read(void* owner, const nlohmann::json& in, ReadContext& ctx) const override {
        ValueTraits<V>::Read(Get(owner), in, ctx);
    }
    bool ReadTokens(void* owner, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) const override {
        return detail::ReadValueTokens(Get(owner), first, in, ctx);
    }
    void Reset(void* owner) const override { Get(owner) = ValueTraits<V>::Default(); }
    void Copy(void* dst, const void* src) const override { ValueTraits<V>::Copy(Get(dst), Get(src)); }
    void Remap(void* owner, const ReferenceMap& map) const override { ValueTraits<V>::Remap(Get(owner), map); }

private:
    V& Get(void* owner) const { return static_cast<T*>(owner)->*member_; }
    const V& Get(const void* owner) const { return static_cast<const T*>(owner)->*member_; }

    V C::*member_;
};

}  // namespace engine
