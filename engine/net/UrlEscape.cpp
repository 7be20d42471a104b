/*
 * Copies unreserved bytes and writes the rest as percent and two hex digits, high half first: a
 * space, 0x20, becomes %20.
 */
#include "engine/net/UrlEscape.h"

#include <cctype>

namespace engine {

std::string UrlEscape(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // Unsigned, so the table index stays within 0 to 15.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 0x0F]);
        }
    }
    return out;
}

}  // namespace engine
