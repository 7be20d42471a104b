/*
 * Rewrites a JSON value in place, descending through arrays and objects to their numbers.
 */
#include "engine/reflect/UntypedValueTraits.h"

#include <cstdint>
#include <limits>

namespace engine::detail {

void NormaliseUntyped(nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // 2^63 - 1 still converts; 2^63 stays unsigned, as the cast would make it negative.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            value = static_cast<std::int64_t>(u);
    } else if (value.is_structured()) {
        for (auto& element : value)
            NormaliseUntyped(element);
    }
}

}  // namespace engine::detail
