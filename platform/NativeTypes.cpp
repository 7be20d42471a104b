/*
 * Formats each kind of bridge value so that logs show its type as well as its content.
 */
#include "platform/NativeTypes.h"

namespace platform {

std::string DescribeNativeValue(const NativeValue& value) {
    struct Describe {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        // The suffix tells a 64-bit 5, shown as 5L, from an int 5.
        std::string operator()(std::int64_t i) const { return std::to_string(i) + "L"; }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        // An object reads as its class name and id, such as View#7.
        std::string operator()(const NativeObjectId& o) const {
            return o.id == 0 ? "null" : o.className + "#" + std::to_string(o.id);
        }
    };
    return std::visit(Describe{}, value);
}

}  // namespace platform
