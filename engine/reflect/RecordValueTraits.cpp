/*
 * Records the error for a nested record whose type the registry does not know.
 */
#include "engine/reflect/RecordValueTraits.h"

#include <string>

namespace engine::detail {

void FailUnregistered(SerializationContext& ctx, std::type_index type) {
    ctx.Fail("the record type " + TypeRegistry::DisplayName(type) + " is not registered");
}

}  // namespace engine::detail
