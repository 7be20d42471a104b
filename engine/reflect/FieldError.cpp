/*
 * With only `file` "a.json" and `path` "hp" set, the text is "a.json: hp: " and then the message.
 */
#include "engine/reflect/FieldError.h"

namespace engine {

std::string FieldError::ToString() const {
    std::string out;
    for (const std::string* part : {&file, &object, &path}) {
        if (part->empty()) continue;
        out += *part;
        out += ": ";
    }
    out += message;
    return out;
}

}  // namespace engine
