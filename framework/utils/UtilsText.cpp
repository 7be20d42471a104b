#include <cstdio>

#include "framework/utils/Utils.h"

namespace vexa {
namespace {

bool IsHigh(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// UTF-8 to UTF-16. Three-byte encodings of surrogates come back as those units, so a lone one can be escaped;
// any other invalid byte becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    size_t i = 0;
    auto cont = [&](size_t k) { return k < in.size() && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80; };
    while (i < in.size()) {
        const unsigned char b = static_cast<unsigned char>(in[i]);
        char32_t cp = 0xFFFD;
        size_t length = 1;
        if (b < 0x80) {
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF && cont(i + 1)) {
            cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(in[i + 1]) & 0x3Fu);
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF && cont(i + 1) && cont(i + 2)) {
            cp = ((b & 0x0Fu) << 12) | ((static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(in[i + 2]) & 0x3Fu);
            length = 3;
            if (cp < 0x800) cp = 0xFFFD, length = 1;  // overlong
        } else if (b >= 0xF0 && b <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            cp = ((b & 0x07u) << 18) | ((static_cast<unsigned char>(in[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(in[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(in[i + 3]) & 0x3Fu);
            length = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD, length = 1;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// After escaping, no lone surrogate is left, so every unit or pair maps to a valid UTF-8 sequence.
std::string EncodeUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (IsHigh(in[i]) && i + 1 < in.size() && IsLow(in[i + 1])) {
            cp =
                0x10000 + ((static_cast<char32_t>(in[i]) - 0xD800) << 10) + (static_cast<char32_t>(in[i + 1]) - 0xDC00);
            ++i;
        }
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace

bool Utils::NeedEscape(std::u16string_view text, size_t i) {
    if (i >= text.size()) return false;
    const char16_t c = text[i];
    if (c < 0x20 || c == u'"' || c == u'\\') return true;
    if (IsLow(c)) return i == 0 || !IsHigh(text[i - 1]);
    if (IsHigh(c)) return i + 1 >= text.size() || !IsLow(text[i + 1]);
    if (c == 0x2028 || c == 0x2029) return true;
    return c == u'/' && i > 0 && text[i - 1] == u'<';
}

std::u16string Utils::EscapeString(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    size_t runStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!NeedEscape(text, i)) continue;
        out.append(text.substr(runStart, i - runStart));
        runStart = i + 1;
        const char16_t c = text[i];
        switch (c) {
            case u'\b':
                out += u"\\b";
                break;
            case u'\t':
                out += u"\\t";
                break;
            case u'\n':
                out += u"\\n";
                break;
            case u'\f':
                out += u"\\f";
                break;
            case u'\r':
                out += u"\\r";
                break;
            case u'"':
                out += u"\\\"";
                break;
            case u'/':
                out += u"\\/";
                break;
            case u'\\':
                out += u"\\\\";
                break;
            default: {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(c));
                for (const char* p = hex; *p != '\0'; ++p)
                    out.push_back(static_cast<char16_t>(*p));
            }
        }
    }
    out.append(text.substr(runStart));
    return out;
}

std::string Utils::EscapeString(std::string_view text) {
    return EncodeUtf8(EscapeString(std::u16string_view(DecodeUtf8(text))));
}

}  // namespace vexa
