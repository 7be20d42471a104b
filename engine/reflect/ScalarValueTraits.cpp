/*
 * Turns an enum member's name into its registered number for the tolerant reader, with separate
 * errors for an enum that is not registered and for a name it does not have; out is written only
 * on success.
 */
#include "engine/reflect/ScalarValueTraits.h"

#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine::detail {

bool EnumValueOfName(std::type_index type, const std::string& name, std::int64_t& out, ReadContext& ctx) {
    const EnumInfo* info = TypeRegistry::FindEnum(type);
    if (info == nullptr) {
        ctx.Fail("the enum " + TypeRegistry::DisplayName(type) + " is not registered, so '" + name +
                 "' cannot name one of its members");
        return false;
    }
    if (auto value = info->ValueOf(name)) {
        out = *value;
        return true;
    }
    ctx.Fail("'" + name + "' is not a member of " + info->name());
    return false;
}

}  // namespace engine::detail
