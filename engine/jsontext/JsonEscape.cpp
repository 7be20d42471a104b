#include "engine/jsontext/JsonEscape.h"

#include <array>
#include <cstddef>

namespace engine {
namespace {

// The letter after the backslash for the characters JSON gives a short escape; 0 for the rest.
constexpr std::array<char, 0x80> kShortEscapes = [] {
    std::array<char, 0x80> table{};
    table['"'] = '"';
    table['\\'] = '\\';
    table['/'] = '/';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['\n'] = 'n';
    table['\r'] = 'r';
    table['\t'] = 't';
    return table;
}();

// Writes the escape into `out` (room for six) and returns its length.
std::size_t Escape(char16_t c, char* out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out[0] = '\\';
    if (c < 0x80 && kShortEscapes[c] != 0) {
        out[1] = kShortEscapes[c];
        return 2;
    }
    out[1] = 'u';
    for (int k = 0; k < 4; ++k)
        out[2 + k] = kHex[(c >> (12 - 4 * k)) & 0xF];
    return 6;
}

}  // namespace

void JsonEscape::Append(std::string& out, char16_t c) {
    char escape[6];
    out.append(escape, Escape(c, escape));
}

void JsonEscape::Append(std::u16string& out, char16_t c) {
    char escape[6];
    const std::size_t length = Escape(c, escape);
    for (std::size_t k = 0; k < length; ++k)
        out.push_back(static_cast<char16_t>(escape[k]));
}

}  // namespace engine
