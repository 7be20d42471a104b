// The one table of JSON string escapes: what every JSON string must escape, and how a character is written escaped.
#pragma once

#include <string>

namespace engine {

class JsonEscape {
public:
    // The quote, the backslash and the control characters.
    static constexpr bool Required(char32_t c) { return c < 0x20 || c == U'"' || c == U'\\'; }

    // Appends the escape of one character below U+10000 (or one UTF-16 unit): its two-character form where JSON has
    // one ("\n", "\"", "\/"), else \u and four lowercase hex digits.
    static void Append(std::string& out, char16_t c);
    static void Append(std::u16string& out, char16_t c);
};

}  // namespace engine
