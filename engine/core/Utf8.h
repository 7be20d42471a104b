// UTF-8 read and written in one place: a byte that starts no valid sequence (a stray continuation byte, an overlong
// form, a surrogate, a value past U+10FFFF, a sequence cut short) reads as U+FFFD, and reading goes on at the next
// byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Whether three-byte forms of U+D800..U+DFFF read as those values (so a UTF-16 reader can escape them) or as
    // malformed bytes.
    enum class Surrogates { Refuse, Keep };

    struct CodePoint {
        char32_t value = kReplacement;
        std::size_t length = 1;  // bytes read
        bool valid = false;
    };

    // The code point that starts at `text[at]`; `at` must be inside the text.
    static CodePoint At(std::string_view text, std::size_t at, Surrogates surrogates = Surrogates::Refuse);
    static std::vector<char32_t> Decode(std::string_view text);
    // A value with no UTF-8 form (a surrogate, past U+10FFFF) is written as U+FFFD.
    static void Append(std::string& out, char32_t c);

    // The two halves of a UTF-16 surrogate pair.
    static constexpr bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

    // Code points past U+FFFF become surrogate pairs.
    static std::u16string ToUtf16(std::string_view text, Surrogates surrogates = Surrogates::Refuse);
    // A pair becomes its code point; a lone surrogate becomes U+FFFD.
    static std::string FromUtf16(std::u16string_view text);
};

}  // namespace engine
