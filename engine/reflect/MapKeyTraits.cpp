/*
 * Converts enum map keys to and from member names through the registered EnumInfo, with decimal
 * text as the fallback in both directions, so a value without a name survives a round trip. An
 * unregistered enum fails in both.
 */
#include "engine/reflect/MapKeyTraits.h"

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {

bool EnumKeyText(std::type_index type, std::int64_t value, std::string& out, WriteContext& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(type);
    if (info == nullptr) {
        ctx.Fail("the enum " + TypeRegistry::DisplayName(type) + " is not registered, so it cannot name map keys");
        return false;
    }
    if (auto name = info->NameOf(value)) {
        out.assign(*name);
    } else {
        out = std::to_string(value);
    }
    return true;
}

bool EnumKeyValue(std::type_index type, std::string_view text, std::int64_t& out, ReadContext& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(type);
    if (info == nullptr) {
        ctx.Fail("the enum " + TypeRegistry::DisplayName(type) + " is not registered, so it cannot name map keys");
        return false;
    }
    if (auto value = info->ValueOf(text)) {
        out = *value;
        return true;
    }
    // Names are tried first, then numbers. The whole text must be a number: for "12a" parsing
    // stops before the "a", so `end` falls short and the key is refused.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return true;
    std::string message(1, '\'');
    message.append(text).append("' is not a member of ").append(info->name());
    ctx.Fail(message);
    return false;
}

}  // namespace engine::detail
