/*
 * Turns a field's tokens into a document for Read, which a failed ReadValue never reaches.
 */
#include "engine/reflect/FieldAccess.h"

namespace engine {

bool FieldAccess::ReadTokens(void* owner, JsonTokens::Token first, JsonTokens& in, ReadContext& ctx) const {
    nlohmann::json value;
    if (!in.ReadValue(first, value)) return false;
    Read(owner, value, ctx);
    return true;
}

}  // namespace engine
