/*
 * Stamps each failure message with the current file, object and path as it is recorded, and joins
 * the collected failures into one text.
 */
#include "engine/reflect/SerializationContext.h"

namespace engine {

void SerializationContext::Fail(std::string_view message) {
    errors_.push_back({file_, object_, path_.ToString(), std::string(message)});
}

std::string SerializationContext::ErrorText() const {
    std::string out;
    for (const FieldError& e : errors_) {
        if (!out.empty()) out += "; ";
        out += e.ToString();
    }
    return out;
}

}  // namespace engine
