/*
 * Converts between UTF-8 bytes, code points and UTF-16 units. Decode and ToUtf16 walk a text by
 * calling At and stepping on by the length it reports, which is at least 1, so the walk ends on
 * malformed input too. FromUtf16 joins surrogate pairs and hands each value to Append, which picks
 * the byte form. Nothing here keeps state between calls.
 */
#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsSurrogate(char32_t c) {
    return Utf8::IsHighSurrogate(c) || Utf8::IsLowSurrogate(c);
}

}  // namespace

Utf8::CodePoint Utf8::At(std::string_view text, std::size_t at, Surrogates surrogates) {
    const auto b0 = static_cast<unsigned char>(text[at]);
    if (b0 < 0x80) return {b0, 1, true};
    std::size_t length = 0;
    char32_t value = 0;
    // The range the second byte must be in; the lead byte alone cannot rule out overlong forms and surrogates.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only encode values below 0x80, which have a
    // one-byte form.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        value = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        value = b0 & 0x0Fu;
        // E0 9F BF would spell U+07FF, which fits two bytes, so here the second byte starts at A0.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED && surrogates == Surrogates::Refuse) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        value = b0 & 0x07u;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        return {};
    }
    // Checked before the loop, so text[at + k] stays inside the text.
    if (at + length > text.size()) return {};
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (k == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) return {};
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (b & 0x3Fu);
    }
    return {value, length, true};
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = At(text, i);
        out.push_back(c.value);
        i += c.length;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u16string Utf8::ToUtf16(std::string_view text, Surrogates surrogates) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint c = At(text, i, surrogates);
        if (c.value >= 0x10000) {
            // U+1F600 leaves 0xF600 here: its top ten bits give D83D, the low ten DE00.
            const char32_t v = c.value - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c.value));
        }
        i += c.length;
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate at the end of the text, or with no low one after it, stays as it is and
        // Append replaces it.
        if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00);
            ++i;
        }
        Append(out, c);
    }
    return out;
}

}  // namespace engine
