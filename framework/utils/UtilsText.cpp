/*
 * Escapes text for JSON strings and percent-encodes it for web addresses. The UTF-8 escape
 * converts to UTF-16, runs the 16-bit version and converts back, because NeedEscape has to look at
 * neighbouring units. The address encoding works on single bytes.
 */
#include "engine/core/Utf8.h"
#include "engine/jsontext/JsonEscape.h"
#include "framework/utils/Utils.h"

namespace vexa {

using engine::Utf8;

bool Utils::NeedEscape(std::u16string_view text, size_t i) {
    if (i >= text.size()) return false;
    const char16_t c = text[i];
    if (engine::JsonEscape::Required(c)) return true;
    // Half of a proper surrogate pair passes unchanged; only one without its partner is escaped.
    if (Utf8::IsLowSurrogate(c)) return i == 0 || !Utf8::IsHighSurrogate(text[i - 1]);
    if (Utf8::IsHighSurrogate(c)) return i + 1 >= text.size() || !Utf8::IsLowSurrogate(text[i + 1]);
    // Legal in JSON, but older JavaScript reads both as line ends inside a string literal.
    if (c == 0x2028 || c == 0x2029) return true;
    // Breaks up "</", so that the text cannot close a script element it is embedded in.
    return c == u'/' && i > 0 && text[i - 1] == u'<';
}

std::u16string Utils::EscapeString(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!NeedEscape(text, i)) continue;
        // Unescaped stretches are copied whole; the last one follows the loop.
        out.append(text.substr(runStart, i - runStart));
        runStart = i + 1;
        engine::JsonEscape::Append(out, text[i]);
    }
    out.append(text.substr(runStart));
    return out;
}

// Encoded lone surrogates are read as such so that they are escaped; after escaping none is left, so every unit or
// pair maps back to valid UTF-8.
std::string Utils::EscapeString(std::string_view text) {
    return Utf8::FromUtf16(EscapeString(std::u16string_view(Utf8::ToUtf16(text, Utf8::Surrogates::Keep))));
}

std::string Utils::EscapeUrlComponent(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // A signed char would make bytes from 0x80 up negative and spoil the table index. The two
        // UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

}  // namespace vexa
